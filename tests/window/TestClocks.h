// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Form1.h"
#include "FormTimers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTest>

#include <optional>

namespace fumori::test {

// Both of the window's clocks under the test's hand: the monotonic one its
// timers sleep on, and the wall clock its texts read, which runs along with
// it from `wall` unless the test sets it elsewhere.
struct TestClocks {
    Millis now = 0;
    QDateTime wall = QDateTime(QDate(1999, 8, 13), QTime(9, 59, 58));

    // The system clock is set: from now on it reads `reading` onwards.
    void setWall(const QDateTime& reading) { wall = reading.addMSecs(-now); }

    void attach(Form1& form)
    {
        form.timers().setClock([this] { return now; });
        form.services().setWallClock([this] { return wall.addMSecs(now).toMSecsSinceEpoch(); });
    }

    // Every wake the window would have had up to t, at its own time. A wake
    // that arms none later would have this loop run for ever: it fails the
    // test instead.
    void runUntil(Form1& form, Millis t)
    {
        std::optional<Millis> last;
        for (Millis next = form.timers().armedWake(); next <= t; next = form.timers().armedWake()) {
            if (last && next <= *last) {
                failStalled(*last, next);
                return;
            }
            last = now = next;
            form.timers().wake();
        }
        now = t;
    }

    // The same failure for a test that wakes the window itself.
    static void failStalled(Millis woke, Millis armed)
    {
        QTest::qFail(qPrintable(QStringLiteral("the wake at %1 ms armed the next one at %2 ms").arg(woke).arg(armed)),
                     __FILE__, __LINE__);
    }
};

// Widget updates are posted events; delivering them paints at once.
inline void flushPaints()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace fumori::test
