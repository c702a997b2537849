// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// The window's one sleeping timer, run on a clock of the test's own, against
// the same window ticked by hand every kTimer1Period with the clock read
// every kClockPoll: what the user sees on every tick is the same, and the
// clock texts are never more than kClockPoll old, whatever the system clock
// does.

#include "clock/FormTimers.h"
#include "form/CaptionLabel.h"
#include "form/Form1.h"
#include "form/FrameStore.h"
#include "tests/support/TestClocks.h"

#include <QTest>

#include <optional>
#include <random>

using namespace fumori;
using fumori::test::TestClocks;
using fumori::test::Told;

namespace {

QString text(const Form1& form, const char* label)
{
    return form.findChild<CaptionLabel*>(QString::fromLatin1(label))->text();
}

// What a user sees of the animation at one moment.
struct Look {
    Frame frame;
    QPoint speechAt;
    QString speech;
    bool operator==(const Look&) const = default;
};

Look look(const Form1& form)
{
    const auto* speech = form.findChild<CaptionLabel*>(QStringLiteral("Label3"));
    return {form.currentFrame(), speech->pos(), speech->text()};
}

char* lookText(const Look& l)
{
    return qstrdup(qPrintable(QStringLiteral("%1 speech at %2 \"%3\"")
                                  .arg(QString::fromStdString(frameName(l.frame)))
                                  .arg(l.speechAt.x())
                                  .arg(l.speech)));
}

using Handler = void (Form1::*)();
const Handler kInputs[] = {&Form1::gscan_Click, &Form1::gcomi_Click, &Form1::gJAF_Click,
                           &Form1::gWF_Click,   &Form1::gCHR_Click,  &Form1::Image6_Click};

// The clock texts a reading gives.
QString clockTextAt(const QDateTime& t) { return t.time().toString(QStringLiteral("H:mm")); }
QString dateTextAt(const QDateTime& t) { return t.date().toString(QStringLiteral("M月d日")); }

} // namespace

class FormTimersTest : public QObject {
    Q_OBJECT

    std::optional<FrameStore> m_frames;

    // A countdown woken when it asks, but for one wake stallAt or later that
    // comes stall ms late (the process stopped, then continued): what it
    // shows on each tick, from the menu choice until she is idle again.
    struct StoppedRun {
        QList<std::pair<Look, MascotState>> shown;
        QStringList clockAfterStop; // shown and wanted, on the first wake after it
    };

    StoppedRun countdownAcrossAStall(Millis stallAt, Millis stall)
    {
        Form1 form(*m_frames);
        form.services().reseed(13);
        TestClocks clocks;
        clocks.attach(form);
        form.startTimers();
        clocks.runUntil(form, 1050);
        form.gcomi_Click();
        StoppedRun run;
        bool stalled = false;
        // Every tick of a countdown changes the state; far more wakes than
        // its 51 ticks need.
        for (int wakes = 0; wakes < 500 && !(!run.shown.isEmpty() && form.mascotState().mode == Mode::idle);
             ++wakes) {
            clocks.now = form.timers().armedWake();
            if (!stalled && clocks.now >= stallAt) {
                clocks.now += stall;
                stalled = true;
            }
            clocks.deliverDue(form);
            if (stalled && run.clockAfterStop.isEmpty())
                run.clockAfterStop = {text(form, "Label2"), clockTextAt(clocks.wall.addMSecs(clocks.now))};
            const std::pair<Look, MascotState> now{look(form), form.mascotState()};
            if (run.shown.isEmpty()
                || !(run.shown.back().first == now.first && sameState(run.shown.back().second, now.second)))
                run.shown.append(now);
        }
        return run;
    }

    static bool sameState(const MascotState& a, const MascotState& b)
    {
        return a.count == b.count && a.mode == b.mode && a.textx == b.textx && a.mouth == b.mouth;
    }

private slots:
    void initTestCase() { m_frames = FrameStore::load(); }

    // Told by the watch (the minute's turn, a clock setting) or with the
    // watch that tells nothing and the clock polled.
    static void byWatchOrPolling()
    {
        QTest::addColumn<bool>("watched");
        QTest::newRow("told") << true;
        QTest::newRow("polled") << false;
    }

    void showsWhatPlainTicksShowOnEveryTick_data() { byWatchOrPolling(); }

    void showsWhatPlainTicksShowOnEveryTick()
    {
        QFETCH(bool, watched);
        constexpr std::int64_t kTicks = 1200; // two minutes
        std::mt19937 g(19990720);
        Form1 plain(*m_frames);
        Form1 sleepy(*m_frames);
        plain.services().reseed(7);
        sleepy.services().reseed(7);
        TestClocks plainClock;
        TestClocks clocks;
        // Midnight on the way: the date and the countdowns change too.
        plainClock.wall = clocks.wall = QDateTime(QDate(1999, 8, 12), QTime(23, 59, 20));
        plainClock.attach(plain);
        clocks.attach(sleepy, watched ? Told::byWatch : Told::byPolling);
        sleepy.startTimers();

        std::uniform_int_distribution<int> between(1, 99);
        std::uniform_int_distribution<std::size_t> pick(0, std::size(kInputs) - 1);
        std::uniform_int_distribution<int> chance(0, 39);
        int inputs = 0;
        for (std::int64_t tick = 1; tick <= kTicks; ++tick) {
            // Now and then a click or a menu choice lands between two ticks.
            if (chance(g) == 0) {
                const Millis at = tickDue(tick - 1) + between(g);
                const Handler input = kInputs[pick(g)];
                clocks.runUntil(sleepy, at);
                (sleepy.*input)();
                (plain.*input)();
                ++inputs;
            }
            clocks.runUntil(sleepy, tickDue(tick));
            plainClock.now = tickDue(tick);
            plain.Timer1_Timer();
            if (tickDue(tick) % kClockPoll == 0)
                plain.Timer2_Timer();

            const Look want = look(plain);
            const Look got = look(sleepy);
            if (!(got == want))
                QFAIL(qPrintable(
                    QStringLiteral("tick %1: %2, not %3").arg(tick).arg(lookText(got), lookText(want))));
            // The texts read the clock at most half a second ago; a plain
            // window's may be as old, but at other moments.
            const QString time = text(sleepy, "Label2");
            const QString date = text(sleepy, "Label1");
            const QDateTime wallNow = clocks.wall.addMSecs(clocks.now);
            const QDateTime halfASecondAgo = wallNow.addMSecs(-kClockPoll);
            QVERIFY2(time == clockTextAt(wallNow) || time == clockTextAt(halfASecondAgo),
                     qPrintable(QStringLiteral("tick %1: %2").arg(tick).arg(time)));
            QVERIFY2(date.startsWith(dateTextAt(wallNow)) || date.startsWith(dateTextAt(halfASecondAgo)),
                     qPrintable(QStringLiteral("tick %1: %2").arg(tick).arg(date)));
        }
        QVERIFY(inputs > 10);
    }

    void clockFaultsShowOnTheNextClockReading_data()
    {
        QTest::addColumn<bool>("watched");
        QTest::addColumn<QDateTime>("setTo");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        const auto at = [](int y, int mo, int d, int h, int mi) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, 30));
        };
        for (const bool watched : {true, false}) {
            const auto row = [&](const char* name) {
                return &(QTest::addRow("%s, %s", name, watched ? "told" : "polled") << watched);
            };
            *row("a minute back") << at(1999, 8, 13, 9, 58) << "8月13日（金）"
                                  << "9:58";
            *row("a day back, a digit more") << at(1999, 8, 12, 23, 59) << "8月12日（木）"
                                             << "23:59";
            *row("years on") << at(2038, 1, 19, 3, 14) << "1月19日（火）"
                             << "3:14";
            *row("a dead battery") << at(1980, 1, 1, 0, 0) << "1月1日（火）"
                                   << "0:00";
            *row("another century") << at(2100, 3, 1, 12, 0) << "3月1日（月）"
                                    << "12:00";
        }
    }

    void clockFaultsShowOnTheNextClockReading()
    {
        QFETCH(bool, watched);
        QFETCH(QDateTime, setTo);
        QFETCH(QString, date);
        QFETCH(QString, time);
        Form1 form(*m_frames);
        TestClocks clocks;
        clocks.attach(form, watched ? Told::byWatch : Told::byPolling);
        form.startTimers();
        // Deep in the idle cycle's quiet ticks, where the animation sleeps
        // for seconds.
        clocks.runUntil(form, 1250);
        QCOMPARE(text(form, "Label1"), QStringLiteral("8月13日（金）"));
        QCOMPARE(text(form, "Label2"), QStringLiteral("9:59"));

        clocks.setWall(setTo);
        // Told, at once; polled, within half a second.
        clocks.runUntil(form, 1250 + (watched ? 0 : kClockPoll));
        QCOMPARE(text(form, "Label1"), date);
        QCOMPARE(text(form, "Label2"), time);
        // And the countdown counts from the day the clock now reads.
        form.gcomi_Click();
        const QString days = QString::number(QDate(setTo.date()).daysTo(QDate(1999, 8, 13)));
        QVERIFY2(text(form, "Label3").contains(QStringLiteral("後、") + days + QStringLiteral("日です")),
                 qPrintable(text(form, "Label3")));
    }

    void aStopCostsTimeNeverFrames_data()
    {
        QTest::addColumn<Millis>("stallAt");
        QTest::newRow("opening") << Millis(1250);
        QTest::newRow("speaking") << Millis(3000);
        QTest::newRow("closing") << Millis(5800);
    }

    // SIGSTOP for 3 s, then SIGCONT: the same frames and text positions in
    // the same order, all 51 ticks of the countdown, and the clock right at
    // once.
    void aStopCostsTimeNeverFrames()
    {
        QFETCH(Millis, stallAt);
        const auto plain = countdownAcrossAStall(0, 0).shown;
        const StoppedRun run = countdownAcrossAStall(stallAt, 3000);
        const auto& stopped = run.shown;
        QCOMPARE(run.clockAfterStop.value(0), run.clockAfterStop.value(1));
        QCOMPARE(plain.size(), 51);
        QCOMPARE(stopped.size(), plain.size());
        for (qsizetype i = 0; i < plain.size(); ++i)
            if (!(stopped[i].first == plain[i].first))
                QFAIL(qPrintable(QStringLiteral("tick %1: %2, not %3")
                                     .arg(i + 1)
                                     .arg(lookText(stopped[i].first), lookText(plain[i].first))));
    }

    void anIdleMinuteWakesFewTimes_data() { byWatchOrPolling(); }

    void anIdleMinuteWakesFewTimes()
    {
        QFETCH(bool, watched);
        Form1 form(*m_frames);
        TestClocks clocks;
        clocks.attach(form, watched ? Told::byWatch : Told::byPolling);
        form.startTimers();
        clocks.runUntil(form, 60'000);
        // Told: 4 new blink frames in every 34 ticks, the first clock
        // reading and one at the turn of the minute. Polled: 5 clock
        // readings more in every 34 ticks. The two timers woke 720 times.
        const int most = watched ? 600 / 34 * 4 + 4 + 2 : 600 / 34 * 9 + 9;
        QVERIFY2(clocks.wakes <= most, qPrintable(QString::number(clocks.wakes)));
        QCOMPARE(text(form, "Label2"), QStringLiteral("10:00"));
        QCOMPARE(form.mascotState().mode, Mode::idle);
    }
};

QTEST_MAIN(FormTimersTest)
#include "FormTimers_test.moc"
