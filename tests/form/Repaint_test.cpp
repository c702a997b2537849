// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// What a tick repaints, counted from the paint events themselves: nothing
// for a tick that changes neither the picture nor a text, the eyes for a
// blink, and the speech band (with the mouth) for a scrolling tick.

#include "clock/FormTimers.h"
#include "form/CaptionLabel.h"
#include "form/Form1.h"
#include "form/FrameStore.h"
#include "logic/Sequencer.h"
#include "tests/support/TestClocks.h"
#include "tests/support/WindowPixels.h"

#include <QPaintEvent>
#include <QTest>

#include <map>
#include <optional>

using namespace fumori;
using fumori::test::differingPixels;
using fumori::test::flushPaints;
using fumori::test::repainted;
using fumori::test::shownPixels;
using fumori::test::TestClocks;

namespace {

// Every paint event of the window and its controls, with its region.
struct PaintLog : QObject {
    std::map<QObject*, QRegion> painted;
    int events = 0;

    explicit PaintLog(Form1& form)
    {
        form.installEventFilter(this);
        for (QWidget* child : form.findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++events;
            painted[watched] += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
    void clear()
    {
        painted.clear();
        events = 0;
    }
};

CaptionLabel* label(Form1& form, const char* name)
{
    return form.findChild<CaptionLabel*>(QString::fromLatin1(name));
}

} // namespace

class RepaintTest : public QObject {
    Q_OBJECT

    std::optional<FrameStore> m_frames;

    struct Shown {
        Form1 form;
        TestClocks clocks;
        PaintLog log;
        // The clock starts at `start` on 13 August, by default far from the
        // turn of a minute.
        explicit Shown(const FrameStore& frames, QTime start = QTime(9, 58, 0)) : form(frames), log(form)
        {
            clocks.wall = QDateTime(QDate(1999, 8, 13), start);
            clocks.attach(form);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.startTimers();
            // Tick 1 shows the open eyes and the first reading the texts.
            clocks.runUntil(form, tickDue(1));
            flushPaints();
            log.clear();
        }
        // One grid tick on, with whatever wakes fall on the way.
        void tickTo(std::int64_t tick)
        {
            clocks.runUntil(form, tickDue(tick));
            flushPaints();
        }
    };

private slots:
    void initTestCase() { m_frames = FrameStore::load(); }

    void changedAreaHoldsEveryDifferingPixel()
    {
        for (const Frame a : kAllFrames)
            for (const Frame b : kAllFrames) {
                const QImage pa = m_frames->picture(a).convertToFormat(QImage::Format_RGB32);
                const QImage pb = m_frames->picture(b).convertToFormat(QImage::Format_RGB32);
                const QRect area = m_frames->changedArea(a, b);
                QCOMPARE(area, m_frames->changedArea(b, a));
                QCOMPARE(area.isEmpty(), pa == pb);
                bool touched[4] = {}; // a difference on each edge: the rectangle is the smallest
                for (int y = 0; y < pa.height(); ++y)
                    for (int x = 0; x < pa.width(); ++x) {
                        if (pa.pixel(x, y) == pb.pixel(x, y))
                            continue;
                        QVERIFY(area.contains(x, y));
                        touched[0] |= x == area.left();
                        touched[1] |= x == area.right();
                        touched[2] |= y == area.top();
                        touched[3] |= y == area.bottom();
                    }
                QVERIFY(area.isEmpty() || (touched[0] && touched[1] && touched[2] && touched[3]));
            }
    }

    void quietTicksAndUnchangedClockRepaintNothing()
    {
        Shown s(*m_frames);
        // Idle counts 1 ... 29 only count up, and the clock keeps reading 9:58.
        for (std::int64_t tick = 2; tick <= 30; ++tick) {
            s.tickTo(tick);
            QVERIFY2(s.log.events == 0, qPrintable(QStringLiteral("tick %1").arg(tick)));
        }
    }

    void blinkRepaintsTheEyesOnly()
    {
        Shown s(*m_frames);
        const qreal ratio = s.form.devicePixelRatioF();
        const QPoint client = s.form.clientArea()->pos();
        QImage before = shownPixels(s.form);
        int changes = 0;
        // Counts 30 to 34: the blink, and the open eyes after it.
        for (std::int64_t tick = 31; tick <= 36; ++tick) {
            const Frame was = s.form.currentFrame();
            s.log.clear(); // a render() paints too
            s.tickTo(tick);
            const QString at = QStringLiteral("tick %1").arg(tick);
            const QRect eyes = m_frames->changedArea(was, s.form.currentFrame());
            // The picture under the eyes, and no text.
            QVERIFY2(s.log.painted[s.form.clientArea()] == QRegion(eyes), qPrintable(at));
            QVERIFY2(s.log.events == (eyes.isEmpty() ? 0 : 1), qPrintable(at));
            const QImage now = shownPixels(s.form);
            // What the screen gets is what a repaint of the whole would draw...
            QVERIFY2(now == repainted(s.form), qPrintable(at));
            // ...changed in the eyes alone.
            const QRect inDevice(((eyes.topLeft() + client) * ratio), eyes.size() * ratio);
            QCOMPARE(differingPixels(before, now), eyes.isEmpty() ? QRect() : inDevice);
            changes += !eyes.isEmpty();
            before = now;
        }
        QCOMPARE(changes, 4);
        QCOMPARE(s.form.currentFrame(), Image4(0));
    }

    void blinkUnderATextIsRepainted()
    {
        Shown s(*m_frames);
        const QRect eyes = m_frames->changedArea(Image4(0), Image4(1));
        // The date moved over the eyes: only a repaint draws it over them.
        CaptionLabel* date = label(s.form, "Label1");
        date->move(eyes.center());
        flushPaints();
        s.log.clear();
        s.tickTo(31);
        QCOMPARE(s.form.currentFrame(), Image4(1));
        QCOMPARE(s.log.painted[s.form.clientArea()], QRegion(eyes));
        QVERIFY(s.log.painted.count(date));
        // A text outside the eyes is left as painted.
        for (const char* name : {"Label2", "Label3"})
            QVERIFY2(!s.log.painted.count(label(s.form, name)), name);
        QVERIFY(shownPixels(s.form) == repainted(s.form));
    }

    void clockChangeRepaintsTheTimeOnly()
    {
        // The minute turns two seconds in.
        Shown s(*m_frames, QTime(9, 59, 58));
        s.tickTo(25);
        QCOMPARE(label(s.form, "Label2")->text(), QStringLiteral("10:00"));
        CaptionLabel* time = label(s.form, "Label2");
        const QRegion inside =
            QRegion(time->geometry()) + QRegion(QRect(time->x() - 12, time->y(), 12, time->height()));
        QVERIFY(!s.log.painted[s.form.clientArea()].isEmpty());
        // The longer text grows leftwards: the old and the new place, no more.
        QVERIFY((s.log.painted[s.form.clientArea()] - inside).isEmpty());
        QVERIFY(s.log.painted.count(time));
        QVERIFY(!s.log.painted.count(label(s.form, "Label1")));
    }

    void scrollingTickRepaintsTheSpeechBand()
    {
        Shown s(*m_frames);
        s.form.gcomi_Click();
        CaptionLabel* speech = label(s.form, "Label3");
        int scrolls = 0;
        // The whole countdown is 51 ticks.
        for (std::int64_t tick = 2; s.form.mascotState().mode == Mode::countdown; ++tick) {
            QVERIFY2(tick < 100, "the countdown does not end");
            const QRect before = speech->geometry();
            const Frame frameBefore = s.form.currentFrame();
            s.log.clear();
            s.tickTo(tick);
            if (speech->geometry() == before)
                continue;
            ++scrolls;
            const QRegion band = QRegion(before) + speech->geometry();
            const QRegion mouth = m_frames->changedArea(frameBefore, s.form.currentFrame());
            const QRegion painted = s.log.painted[s.form.clientArea()];
            const QString at = QStringLiteral("tick %1").arg(tick);
            QVERIFY2((painted - band - mouth).isEmpty(), qPrintable(at));
            QVERIFY2((band & s.form.clientArea()->rect()) - painted == QRegion(), qPrintable(at));
            QVERIFY2(painted != QRegion(s.form.clientArea()->rect()), qPrintable(at));
        }
        // 43 speaking ticks; the first puts the text where the command left it.
        QCOMPARE(scrolls, 42);
    }
};

QTEST_MAIN(RepaintTest)
#include "Repaint_test.moc"
