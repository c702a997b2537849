// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// What the Windows close filter takes from the toolkit: a WM_CLOSE for her
// window while a modal window is up, and nothing else; and on the windows
// platform a real WM_CLOSE, under the version dialog, reaches it.

#include <QDialog>
#include <QTest>

#ifdef Q_OS_WIN
#include "form/CloseRequests.h"
#include "form/WinCloseRequests.h"

#include <QWidget>
#include <QWindow>

#include <windows.h>

using fumori::WinCloseRequests;

namespace {

HWND const kHer = reinterpret_cast<HWND>(0x40005);

} // namespace
#endif

class WinCloseRequestsTest : public QObject {
    Q_OBJECT

private slots:
#ifdef Q_OS_WIN
    void takesOnlyHerCloseWhileModal_data()
    {
        QTest::addColumn<UINT>("message");
        QTest::addColumn<quintptr>("window");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<QByteArray>("eventType");
        QTest::addColumn<bool>("taken");
        const QByteArray win("windows_generic_MSG");
        const auto her = reinterpret_cast<quintptr>(kHer);
        QTest::newRow("close, a dialog open") << UINT(WM_CLOSE) << her << true << win << true;
        QTest::newRow("close, nothing open: the toolkit's") << UINT(WM_CLOSE) << her << false << win << false;
        QTest::newRow("another window") << UINT(WM_CLOSE) << her + 1 << true << win << false;
        QTest::newRow("a key press") << UINT(WM_KEYDOWN) << her << true << win << false;
        QTest::newRow("a quit message") << UINT(WM_QUIT) << her << true << win << false;
        QTest::newRow("another platform's event")
            << UINT(WM_CLOSE) << her << true << QByteArray("xcb_generic_event_t") << false;
    }

    void takesOnlyHerCloseWhileModal()
    {
        QFETCH(UINT, message);
        QFETCH(quintptr, window);
        QFETCH(bool, modal);
        QFETCH(QByteArray, eventType);
        QFETCH(bool, taken);
        QDialog dialog;
        dialog.setModal(true);
        if (modal) {
            dialog.show();
            QVERIFY(QGuiApplication::modalWindow());
        }
        int requested = 0;
        WinCloseRequests filter(kHer, [&] { ++requested; });
        MSG m{};
        m.hwnd = reinterpret_cast<HWND>(window);
        m.message = message;
        qintptr result = -1;
        QCOMPARE(filter.nativeEventFilter(eventType, &m, &result), taken);
        QCOMPARE(requested, taken ? 1 : 0);
        if (taken)
            QCOMPARE(result, qintptr(0));
    }

    // The window system's own path: her window blocked by a modal dialog,
    // a WM_CLOSE sent to it as the task bar sends one.
    void aRealCloseUnderADialogIsTaken()
    {
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            QSKIP("needs the windows platform");
        QWidget her;
        her.resize(131, 131);
        her.show();
        QVERIFY(QTest::qWaitForWindowExposed(&her));
        int requested = 0;
        const auto filter = fumori::watchCloseRequests(*her.windowHandle(), [&] { ++requested; });
        QVERIFY(filter);
        QDialog dialog(&her);
        dialog.setModal(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        SendMessageW(reinterpret_cast<HWND>(her.winId()), WM_CLOSE, 0, 0);
        QCOMPARE(requested, 1);
        QVERIFY(her.isVisible());
        dialog.close();
        // Nothing modal: the toolkit's own close, which hides her.
        SendMessageW(reinterpret_cast<HWND>(her.winId()), WM_CLOSE, 0, 0);
        QTRY_VERIFY(!her.isVisible());
        QCOMPARE(requested, 1);
    }
#else
    void withoutWindows() { QSKIP("the Windows close filter is built for Windows only"); }
#endif
};

QTEST_MAIN(WinCloseRequestsTest)
#include "WinCloseRequests_test.moc"
