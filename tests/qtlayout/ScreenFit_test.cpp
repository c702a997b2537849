// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// Where her window goes when the screens change under her: all of it on
// one screen, moved as little as it takes, and only when the change is
// under her or leaves her on no screen.

#include "qtlayout/ScreenFit.h"

#include <QTest>

using namespace fumori;

// Checks two pure placement functions against tables of rectangles: fitOnScreen brings a window
// wholly onto one screen, and refitOnScreen decides from the screens before and after a change
// whether to move it at all. Each _data slot fills the rows that the slot of the same name then
// reads, one call per row. The rows give the window's old rectangle and the expected new top-left
// corner.
class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void fitOnScreen_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QPoint>("expected");
        // With a side of 131, the furthest top-left corner that still fits the 800 by 600 screen
        // is (800 - 131, 600 - 131) = (669, 469), which many rows below expect.
        const QSize her(131, 131);
        const QRect small(0, 0, 800, 600);
        // Side by side, the right one lower and not at the origin on either axis.
        const QList<QRect> pair{QRect(0, 0, 800, 600), QRect(800, 300, 640, 480)};

        QTest::newRow("wholly on it stays") << QRect({300, 200}, her) << QList{small} << QPoint(300, 200);
        QTest::newRow("on the corner stays") << QRect({669, 469}, her) << QList{small} << QPoint(669, 469);
        QTest::newRow("over the right edge") << QRect({700, 200}, her) << QList{small} << QPoint(669, 200);
        QTest::newRow("over the bottom edge") << QRect({300, 520}, her) << QList{small} << QPoint(300, 469);
        QTest::newRow("over the left and top") << QRect({-40, -7}, her) << QList{small} << QPoint(0, 0);
        QTest::newRow("wholly off, past the corner")
            << QRect({840, 610}, her) << QList{small} << QPoint(669, 469);
        // At 100 by 80 the screen is smaller than she is on both axes, so she can't fit: her
        // top-left corner goes to the screen's and the rest hangs over. The next two rows show
        // that each axis is settled by itself.
        QTest::newRow("screen smaller: the top-left on it")
            << QRect({-20, 50}, her) << QList{QRect(0, 0, 100, 80)} << QPoint(0, 0);
        QTest::newRow("screen narrower only")
            << QRect({-20, 50}, her) << QList{QRect(0, 0, 100, 600)} << QPoint(0, 50);
        QTest::newRow("screen lower only")
            << QRect({640, 30}, her) << QList{QRect(0, 0, 800, 100)} << QPoint(640, 0);

        // The lower screen covers y from 300 up to 780, so its last fitting top is 780 - 131 =
        // 649. A fit that forgot the screen's own origin would give 349.
        QTest::newRow("on the lower screen, off its bottom")
            << QRect({1000, 700}, her) << pair << QPoint(1000, 649);
        QTest::newRow("on the lower screen, above its top")
            << QRect({1200, 250}, her) << pair << QPoint(1200, 300);
        // From x 720 she has 80 columns on the left screen and 51 on the right, so the left one
        // wins. In the next row, from 760, it is 40 against 91, and she moves right to 800.
        QTest::newRow("across, more on the left") << QRect({720, 350}, her) << pair << QPoint(669, 350);
        QTest::newRow("across, more on the right") << QRect({760, 350}, her) << pair << QPoint(800, 350);
        // One pixel narrower, so that the edge at 800 halves her exactly, 65 columns on each side.
        // The first screen in the list wins the tie, and her right edge fits at 800 - 130 = 670.
        QTest::newRow("across, as much on each: the first")
            << QRect({735, 350}, QSize(130, 131)) << pair << QPoint(670, 350);
        QTest::newRow("off both, nearer the right") << QRect({1500, 900}, her) << pair << QPoint(1309, 649);
        QTest::newRow("off both, nearer the left") << QRect({-300, 700}, her) << pair << QPoint(0, 469);
        // Her top-left corner is nearer the left one.
        QTest::newRow("between both, nearer the right by her centre")
            << QRect({850, 100}, her) << QList{small, QRect(1000, 0, 800, 600)} << QPoint(1000, 100);
        // The empty rectangle lies right at her corner, so it would be the nearest if it counted
        // as a screen.
        QTest::newRow("an empty screen is none")
            << QRect({900, 100}, her) << QList{QRect(900, 100, 0, 0), small} << QPoint(669, 100);
        // With no screen at all she goes on the primary.
        QTest::newRow("no screen: the primary")
            << QRect({900, 700}, her) << QList<QRect>() << QPoint(669, 469);
    }

    void fitOnScreen()
    {
        QFETCH(QRect, window);
        QFETCH(QList<QRect>, screens);
        QFETCH(QPoint, expected);
        // The qualification is needed: inside this slot the plain name would find the slot itself.
        // The last argument is the primary screen, used when the list is empty.
        QCOMPARE(fumori::fitOnScreen(window, screens, QRect(0, 0, 800, 600)), expected);
    }

    void refitOnScreen_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QList<QRect>>("before");
        QTest::addColumn<QList<QRect>>("after");
        QTest::addColumn<QPoint>("expected");
        const QSize her(131, 131);
        const QRect left(0, 0, 640, 480);
        const QRect middle(640, 0, 640, 480);
        const QRect right(1280, 0, 640, 480);
        const QList<QRect> three{left, middle, right};
        const QRect halfLeft(0, 0, 512, 768);
        const QRect halfRight(512, 0, 512, 768);
        const QRect large(0, 0, 1280, 1080);
        const QRect small(1280, 0, 640, 480);

        // Dropped partly off the left edge, where the user put her.
        const QRect partlyOff({-65, 300}, her);
        // She covers x from -65 up to 66, which touches the left screen alone. The right one
        // shrinking to 600 must not pull her back, although a plain fit would move her to x 0.
        QTest::newRow("a monitor she is not on changes")
            << partlyOff << three << QList{left, middle, QRect(1280, 0, 600, 480)} << QPoint(-65, 300);
        QTest::newRow("a monitor she is not on goes")
            << partlyOff << three << QList{left, middle} << QPoint(-65, 300);
        // Now her own screen changes, so the full fit applies: x goes to 0 and y to 400 - 131 =
        // 269.
        QTest::newRow("the monitor she is on changes")
            << partlyOff << three << QList{QRect(0, 0, 640, 400), middle, right} << QPoint(0, 269);
        QTest::newRow("nothing changes") << partlyOff << three << three << QPoint(-65, 300);
        // She reaches x 531, so 19 of her columns were on the half that goes. That is enough to
        // count as a change under her, and she moves to 512 - 131 = 381.
        QTest::newRow("a monitor goes away under part of her")
            << QRect({400, 300}, her) << QList{halfLeft, halfRight} << QList{halfLeft} << QPoint(381, 300);
        QTest::newRow("the monitor she is on goes, the other far")
            << QRect({1400, 100}, her) << QList{large, small} << QList{large} << QPoint(1149, 100);
        // A panel comes along the bottom: the usable area shrinks.
        QTest::newRow("a panel comes under her") << QRect({840, 610}, her) << QList{QRect(0, 0, 1024, 768)}
                                                 << QList{QRect(0, 0, 1024, 668)} << QPoint(840, 537);
        QTest::newRow("a panel comes on another monitor")
            << QRect({100, 100}, her) << QList{halfLeft, halfRight}
            << QList{halfLeft, QRect(512, 0, 512, 668)} << QPoint(100, 100);
        // Unchanged screens: a drop, which stands while some of her is on one.
        const QList<QRect> ell{large, small};
        QTest::newRow("dropped across two") << QRect({1230, 100}, her) << ell << ell << QPoint(1230, 100);
        // Right of the large screen and below the small one, she touches neither. The large one is
        // nearer, 155 pixels away against 180, so x becomes 1280 - 131 = 1149 and y stays.
        QTest::newRow("dropped on neither, in the corner")
            << QRect({1435, 660}, her) << ell << ell << QPoint(1149, 660);
    }

    void refitOnScreen()
    {
        QFETCH(QRect, window);
        QFETCH(QList<QRect>, before);
        QFETCH(QList<QRect>, after);
        QFETCH(QPoint, expected);
        QCOMPARE(fumori::refitOnScreen(window, before, after, QRect(0, 0, 800, 600)), expected);
    }
};

// Rectangle arithmetic needs no application object, so none is created; a test here that asked for
// real screens would need QTEST_MAIN.
QTEST_APPLESS_MAIN(ScreenFitTest)
#include "ScreenFit_test.moc"
