// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// The system's clock watch on the real clock: it tells at the time it was
// given, the moment the clock is set, and when the zone's directory
// changes; and the window it serves reads the clock at once when told. On a
// system without the watch the window polls, which the timer tests cover.
// The watch is Linux's own; elsewhere this test says it was skipped.

#include <QTest>

#ifdef __linux__

#include "clock/ClockWatch.h"
#include "clock/FormTimers.h"
#include "clock/TimerfdClockWatch.h"
#include "form/CaptionLabel.h"
#include "form/Form1.h"
#include "form/FrameStore.h"
#include "tests/support/QtTry.h"

#include <QDateTime>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>

using namespace fumori;

namespace {

// How long the window may take to notice: her texts are right within half
// a second of a clock setting.
constexpr int kNoticeMs = 500;

// Tries of a check that the watch kept quiet, each spoilt only by someone
// else setting the clock meanwhile.
constexpr int kQuietTries = 5;

// The furthest a local minute's turn lies ahead of the reading it follows:
// what the window may give the watch without its being told at once.
constexpr qint64 kLastTurnAheadMs = 59'000;

// Sets the clock to what it reads, a jump of microseconds back that harms
// nothing; the reason it was refused, if it was.
std::optional<QByteArray> setClockToItself()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (clock_settime(CLOCK_REALTIME, &now) != 0)
        return QByteArray("setting the clock was refused: ") + std::strerror(errno);
    return std::nullopt;
}

// The clock is the whole system's: another run of these tests, a build
// under the sanitizers beside this one or a time daemon may set it too, and
// every watch is then rightly told. A timer of the test's own, armed like
// the watch's, sees such a setting, so that a check that the watch kept
// quiet is tried again rather than failed.
class ClockSettingWitness {
public:
    ClockSettingWitness() : m_fd(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC))
    {
        itimerspec farAhead{};
        farAhead.it_value.tv_sec = 4'102'444'800;
        timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &farAhead, nullptr);
    }
    ~ClockSettingWitness() { close(m_fd); }
    ClockSettingWitness(const ClockSettingWitness&) = delete;
    ClockSettingWitness& operator=(const ClockSettingWitness&) = delete;

    bool clockWasSet() const
    {
        std::uint64_t expirations = 0;
        return read(m_fd, &expirations, sizeof expirations) < 0 && errno == ECANCELED;
    }

private:
    int m_fd;
};

} // namespace

class ClockWatchTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TimerfdClockWatch> m_watch;
    QTemporaryDir m_zoneDir;

private slots:
    void init()
    {
        m_watch.reset(TimerfdClockWatch::open(nullptr, m_zoneDir.path()));
        if (!m_watch)
            QSKIP("this system has no timerfd");
    }

    void tellsAtTheTimeGiven()
    {
        for (int attempt = 0; attempt < kQuietTries; ++attempt) {
            const ClockSettingWitness witness;
            QSignalSpy told(m_watch.get(), &ClockWatch::changed);
            const qint64 at = QDateTime::currentMSecsSinceEpoch() + 200;
            m_watch->expectChangeAt(at);
            const bool came = told.wait(5000);
            const qint64 toldAt = QDateTime::currentMSecsSinceEpoch();
            const qsizetype toldTimes = told.size();
            // Told once: the timer is spent until given another time.
            const bool quietAfter = !told.wait(300);
            if (witness.clockWasSet())
                continue;
            QVERIFY(came);
            QCOMPARE(toldTimes, 1);
            QVERIFY(toldAt >= at);
            QVERIFY(quietAfter);
            return;
        }
        QSKIP("someone else kept setting the clock");
    }

    void tellsTheMomentTheClockIsSet()
    {
        QSignalSpy told(m_watch.get(), &ClockWatch::changed);
        bool quiet = false;
        for (int attempt = 0; attempt < kQuietTries && !quiet; ++attempt) {
            const ClockSettingWitness witness;
            told.clear();
            m_watch->expectChangeAt(QDateTime::currentMSecsSinceEpoch() + kLastTurnAheadMs);
            const bool toldUnbidden = told.wait(100);
            if (!witness.clockWasSet()) {
                QVERIFY(!toldUnbidden);
                quiet = true;
            }
        }
        if (!quiet)
            QSKIP("someone else kept setting the clock");
        if (const auto refused = setClockToItself())
            QSKIP(refused->constData());
        QVERIFY(told.wait(kNoticeMs));
        // Given its time again, it tells of the next setting too.
        m_watch->expectChangeAt(QDateTime::currentMSecsSinceEpoch() + kLastTurnAheadMs);
        QVERIFY(!setClockToItself());
        QVERIFY(told.wait(kNoticeMs));
    }

    // The clock set back between the reading and the arming: the turn given
    // then lies more than a minute ahead of the clock. Arming forgets the
    // setting, so only this tells that the texts are stale.
    void tellsAtOnceOfATurnTooFarAhead()
    {
        QSignalSpy told(m_watch.get(), &ClockWatch::changed);
        m_watch->expectChangeAt(QDateTime::currentMSecsSinceEpoch() + 3'600'000);
        QVERIFY(told.wait(kNoticeMs));
    }

    void tellsWhenTheZoneFileIsReplaced()
    {
        QSignalSpy told(m_watch.get(), &ClockWatch::changed);
        QFile zone(m_zoneDir.filePath(QStringLiteral("localtime")));
        QVERIFY(zone.open(QIODevice::WriteOnly));
        zone.close();
        QVERIFY(told.wait(kNoticeMs));
    }

    // The whole window on the real clocks: idle, she reads the clock once
    // on the first wake, then not again until told, and at once when told.
    void theWindowReadsTheClockAtOnceWhenItIsSet()
    {
        m_watch.reset();
        const FrameStore frames = FrameStore::load();
        Form1 form(frames);
        QVERIFY(form.timers().clockWatch().tellsOfChanges());
        form.startTimers();
        QTRY_VERIFY_WITH_TIMEOUT(form.timers().lastClockReading() > 0, 2000);
        const Millis filled = form.timers().lastClockReading();
        if (const auto refused = setClockToItself())
            QSKIP(refused->constData());
        QTRY_VERIFY_WITH_TIMEOUT(form.timers().lastClockReading() > filled, kNoticeMs);
    }

    // The zone file replaced under the running window, on the real clocks
    // and the real watch of its directory: the time she shows is the new
    // zone's at once, not at the end of the minute. The C library reads a
    // zone file named by TZ once per name, so the new zone is written beside
    // the old one and TZ named to it, as a replaced /etc/localtime is read
    // afresh where TZ is unset.
    void theWindowShowsTheNewZoneAtOnce()
    {
        const std::optional<QByteArray> savedZone =
            qEnvironmentVariableIsSet("TZ") ? std::optional(qgetenv("TZ")) : std::nullopt;
        const auto restoreZone = qScopeGuard([&] {
            if (savedZone)
                qputenv("TZ", *savedZone);
            else
                qunsetenv("TZ");
        });
        const auto zoneFile = [&](const char* zone, const char* name) {
            const QString path = m_zoneDir.filePath(QString::fromLatin1(name));
            QVERIFY(QFile::copy(QStringLiteral("/usr/share/zoneinfo/") + QString::fromLatin1(zone), path));
            qputenv("TZ", QFile::encodeName(path));
        };
        // The time she should show in a zone, read afresh at each try.
        const auto timeIn = [](const char* zone) {
            return QDateTime::currentDateTimeUtc()
                .toTimeZone(QTimeZone(zone))
                .toString(QStringLiteral("H:mm"));
        };
        zoneFile("Asia/Tokyo", "tokyo");
        const FrameStore frames = FrameStore::load();
        Form1 form(frames);
        form.timers().setClockWatch(m_watch.release());
        form.startTimers();
        const auto* time = form.findChild<CaptionLabel*>(QStringLiteral("Label2"));
        QTRY_COMPARE_WITH_TIMEOUT(time->text(), timeIn("Asia/Tokyo"), 2000);
        // Three and a half hours behind: no turn of the minute shows it.
        zoneFile("Asia/Kolkata", "kolkata");
        QTRY_COMPARE_WITH_TIMEOUT(time->text(), timeIn("Asia/Kolkata"), kNoticeMs);
    }
};

#else

class ClockWatchTest : public QObject {
    Q_OBJECT

private slots:
    void timerfdIsLinuxOnly() { QSKIP("the timerfd clock watch is Linux's"); }
};

#endif

QTEST_MAIN(ClockWatchTest)
#include "ClockWatch_test.moc"
