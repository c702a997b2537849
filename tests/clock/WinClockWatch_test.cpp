// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// The Windows clock watch: it tells at the minute's turn it was given, at
// once when the clock was set back out of the minute, and when Windows says
// the clock or zone was set or the machine woke; once for a message that
// reaches each of her windows, and never for another message. On the
// windows platform a real WM_TIMECHANGE broadcast reaches it.

#include <QTest>

#ifdef Q_OS_WIN
#include "clock/LocalTime.h"
#include "clock/WinClockWatch.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QWidget>

#include <windows.h>

using fumori::WinClockWatch;

namespace {

MSG message(UINT type, WPARAM wParam = 0)
{
    MSG m{};
    m.message = type;
    m.wParam = wParam;
    return m;
}

} // namespace
#endif

class WinClockWatchTest : public QObject {
    Q_OBJECT

private slots:
#ifdef Q_OS_WIN
    void toldOfSettingsAndWakes_data()
    {
        QTest::addColumn<UINT>("type");
        QTest::addColumn<WPARAM>("wParam");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("told");
        QTest::newRow("clock or zone set") << UINT(WM_TIMECHANGE) << WPARAM(0) << 1 << true;
        QTest::newRow("the same to three windows") << UINT(WM_TIMECHANGE) << WPARAM(0) << 3 << true;
        QTest::newRow("woke by itself")
            << UINT(WM_POWERBROADCAST) << WPARAM(PBT_APMRESUMEAUTOMATIC) << 1 << true;
        QTest::newRow("woke by the user")
            << UINT(WM_POWERBROADCAST) << WPARAM(PBT_APMRESUMESUSPEND) << 1 << true;
        QTest::newRow("going to sleep") << UINT(WM_POWERBROADCAST) << WPARAM(PBT_APMSUSPEND) << 1 << false;
        QTest::newRow("a paint") << UINT(WM_PAINT) << WPARAM(0) << 1 << false;
    }

    void toldOfSettingsAndWakes()
    {
        QFETCH(UINT, type);
        QFETCH(WPARAM, wParam);
        QFETCH(int, copies);
        QFETCH(bool, told);
        WinClockWatch watch(nullptr);
        QSignalSpy changed(&watch, &fumori::ClockWatch::changed);
        MSG m = message(type, wParam);
        for (int i = 0; i < copies; ++i)
            QVERIFY(!watch.nativeEventFilter("windows_generic_MSG", &m, nullptr));
        // Never from inside the window procedure.
        QCOMPARE(changed.count(), 0);
        QTest::qWait(50);
        QCOMPARE(changed.count(), told ? 1 : 0);
    }

    void anotherPlatformsEventIsNotRead()
    {
        WinClockWatch watch(nullptr);
        QSignalSpy changed(&watch, &fumori::ClockWatch::changed);
        MSG m = message(WM_TIMECHANGE);
        QVERIFY(!watch.nativeEventFilter("xcb_generic_event_t", &m, nullptr));
        QTest::qWait(50);
        QCOMPARE(changed.count(), 0);
    }

    void toldAtTheTurnItWasGiven()
    {
        WinClockWatch watch(nullptr);
        QSignalSpy changed(&watch, &fumori::ClockWatch::changed);
        QElapsedTimer since;
        since.start();
        watch.expectChangeAt(QDateTime::currentMSecsSinceEpoch() + 300);
        QVERIFY(changed.wait(5'000));
        QVERIFY2(since.elapsed() >= 280, qPrintable(QString::number(since.elapsed())));
        // A later time replaces the earlier one.
        watch.expectChangeAt(QDateTime::currentMSecsSinceEpoch() + 200);
        watch.expectChangeAt(QDateTime::currentMSecsSinceEpoch() + 30'000);
        QVERIFY(!changed.wait(600));
    }

    void toldAtOnceWhenTheTurnIsMoreThanAMinuteAhead()
    {
        WinClockWatch watch(nullptr);
        QSignalSpy changed(&watch, &fumori::ClockWatch::changed);
        watch.expectChangeAt(QDateTime::currentMSecsSinceEpoch() + fumori::kMinuteMs + 5'000);
        QVERIFY(changed.wait(1'000));
    }

    // The window system's own path: a broadcast WM_TIMECHANGE, as the
    // clock settings send one, reaches the watch through her window.
    void aBroadcastReachesIt()
    {
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            QSKIP("needs the windows platform");
        QWidget her;
        her.show();
        QVERIFY(QTest::qWaitForWindowExposed(&her));
        WinClockWatch watch(nullptr);
        QSignalSpy changed(&watch, &fumori::ClockWatch::changed);
        SendMessageTimeoutW(HWND_BROADCAST, WM_TIMECHANGE, 0, 0, SMTO_ABORTIFHUNG, 2'000, nullptr);
        QVERIFY(changed.wait(2'000));
    }
#else
    void withoutWindows() { QSKIP("the Windows clock watch is built for Windows only"); }
#endif
};

QTEST_MAIN(WinClockWatchTest)
#include "WinClockWatch_test.moc"
