// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// What the X11 close filter takes from the toolkit: a window manager's
// WM_DELETE_WINDOW for her window while a modal window is up, and nothing
// else.

#include <QDialog>
#include <QTest>
#include <QWindow>

#ifdef FUMORI_XCB_CLOSE_REQUESTS
#include "form/XcbCloseRequests.h"

#include <xcb/xcb.h>

using fumori::XcbCloseRequests;
using fumori::XcbWindowDestroyed;

namespace {

constexpr std::uint32_t kHer = 0x400005;
constexpr XcbCloseRequests::Atoms kAtoms{300, 301};
// Differs from both atoms above, so it serves as a wrong protocol in the data and as a wrong
// message type.
constexpr std::uint32_t kPing = 302;

enum class Event { Delete, DeleteSent, Ping, OtherWindow, OtherType, ByteFormat, KeyPress };

// Starts from a message the filter takes while a modal window is up, then lets each case alter at
// most one field. A refused row therefore points at the one field that was changed.
xcb_client_message_event_t message(Event e)
{
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = kHer;
    m.type = kAtoms.protocols;
    m.data.data32[0] = kAtoms.deleteWindow;
    switch (e) {
    case Event::Delete:
        break;
    case Event::DeleteSent:
        // The X server sets the top bit of response_type on events that come from a client's
        // SendEvent: 33 becomes 161. The filter has to ignore that bit when it compares the type.
        m.response_type |= 0x80; // as a window manager's, sent by a client
        break;
    case Event::Ping:
        m.data.data32[0] = kPing;
        break;
    case Event::OtherWindow:
        m.window = kHer + 1;
        break;
    case Event::OtherType:
        m.type = kPing;
        break;
    case Event::ByteFormat:
        m.format = 8;
        break;
    case Event::KeyPress:
        // The other fields still describe a close, so only the event type can make the filter
        // refuse it.
        m.response_type = XCB_KEY_PRESS;
        break;
    }
    return m;
}

} // namespace

// QTest columns and QFETCH carry Event as a metatype. The macro specializes a Qt template, so it
// must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Event)
#endif

class XcbCloseRequestsTest : public QObject {
    Q_OBJECT

private slots:
#ifdef FUMORI_XCB_CLOSE_REQUESTS
    void takesOnlyHerCloseWhileModal_data()
    {
        QTest::addColumn<Event>("event");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<QByteArray>("eventType");
        QTest::addColumn<bool>("taken");
        const QByteArray xcb("xcb_generic_event_t");
        QTest::newRow("close, a dialog open") << Event::Delete << true << xcb << true;
        QTest::newRow("close sent by the window manager") << Event::DeleteSent << true << xcb << true;
        QTest::newRow("close, nothing open: the toolkit's") << Event::Delete << false << xcb << false;
        QTest::newRow("ping") << Event::Ping << true << xcb << false;
        QTest::newRow("another window") << Event::OtherWindow << true << xcb << false;
        QTest::newRow("not WM_PROTOCOLS") << Event::OtherType << true << xcb << false;
        QTest::newRow("not 32-bit data") << Event::ByteFormat << true << xcb << false;
        QTest::newRow("a key press") << Event::KeyPress << true << xcb << false;
        // The bytes are those of the first row. Only the type name tells the filter that it may
        // not read them as an xcb event.
        QTest::newRow("another platform's event")
            << Event::Delete << true << QByteArray("windows_generic_MSG") << false;
    }

    void takesOnlyHerCloseWhileModal()
    {
        QFETCH(Event, event);
        QFETCH(bool, modal);
        QFETCH(QByteArray, eventType);
        QFETCH(bool, taken);
        // Lives for one row only, so the row with nothing open starts without a modal window left
        // from the row before.
        QDialog dialog;
        dialog.setModal(true);
        if (modal) {
            dialog.show();
            QVERIFY(QGuiApplication::modalWindow());
        }
        int requested = 0;
        XcbCloseRequests filter(kHer, kAtoms, [&] { ++requested; });
        xcb_client_message_event_t m = message(event);
        // Called directly instead of being installed, so exactly one event reaches the filter; it
        // must also cope with a null result pointer.
        QCOMPARE(filter.nativeEventFilter(eventType, &m, nullptr), taken);
        QCOMPARE(requested, taken ? 1 : 0);
    }

    // Her window destroyed by another client, and only then: not another
    // window, not another event, and not the toolkit's own destruction of
    // it, nor the old window once the toolkit has made a new one.
    void seesHerWindowDestroyedByAnother()
    {
        QWindow window;
        // Makes the native window without showing it, so there is a real id to compare against.
        window.create();
        int destroyed = 0;
        XcbWindowDestroyed filter(window, [&] { ++destroyed; });
        const QByteArray xcb("xcb_generic_event_t");
        const auto gone = [](qulonglong id, std::uint8_t type = XCB_DESTROY_NOTIFY) {
            xcb_destroy_notify_event_t d{};
            d.response_type = type;
            d.event = d.window = static_cast<std::uint32_t>(id);
            return d;
        };
        // Read before destroy() below: afterwards the id has to come from this copy, since winId()
        // would report a newly created window.
        const qulonglong id = window.winId();
        xcb_destroy_notify_event_t other = gone(id + 1);
        xcb_destroy_notify_event_t unmap = gone(id, XCB_UNMAP_NOTIFY);
        xcb_destroy_notify_event_t hers = gone(id);
        QVERIFY(!filter.nativeEventFilter(xcb, &other, nullptr));
        QVERIFY(!filter.nativeEventFilter(xcb, &unmap, nullptr));
        QVERIFY(!filter.nativeEventFilter("windows_generic_MSG", &hers, nullptr));
        QCOMPARE(destroyed, 0);
        // Passed on to the toolkit all the same.
        QVERIFY(!filter.nativeEventFilter(xcb, &hers, nullptr));
        QCOMPARE(destroyed, 1);

        window.destroy();
        QVERIFY(!filter.nativeEventFilter(xcb, &hers, nullptr));
        window.create();
        // The ids must differ, or the stale event would name the new window and the check would
        // prove nothing.
        QVERIFY(!filter.nativeEventFilter(xcb, &hers, nullptr) && window.winId() != id);
        QCOMPARE(destroyed, 1);
        // The filter follows the window's current id, not the one it had when the filter was
        // built, so this one counts: 1 becomes 2.
        xcb_destroy_notify_event_t anew = gone(window.winId());
        QVERIFY(!filter.nativeEventFilter(xcb, &anew, nullptr));
        QCOMPARE(destroyed, 2);
    }
#else
    void withoutXcb() { QSKIP("built without the X11 close filter"); }
#endif
};

QTEST_MAIN(XcbCloseRequestsTest)
#include "XcbCloseRequests_test.moc"
