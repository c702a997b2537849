// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/Form1.h"

#include "clock/FormTimers.h"
#include "dialog/Pverinfo.h"
#include "form/CaptionLabel.h"
#include "form/FrameStore.h"
#include "form/Hotspot.h"
#include "logic/Announcements.h"
#include "logic/Sequencer.h"
#include "tests/support/QtTry.h"
#include "tests/support/TestClocks.h"
#include "tests/support/WindowPixels.h"

#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>

using namespace fumori;
using fumori::test::render;
using fumori::test::scribble;
using fumori::test::shownPixels;
using fumori::test::TestClocks;

// Lets Mode be the type of a data column. The macro specialises a Qt template, so it has to stand
// outside the fumori and unnamed namespaces.
Q_DECLARE_METATYPE(fumori::Mode)

namespace {

// Looks the label up by object name and gives null if there is none. Most callers use the result
// at once, so the names here must match the ones the form sets.
CaptionLabel* label(const Form1& form, const char* name)
{
    return form.findChild<CaptionLabel*>(QString::fromLatin1(name));
}

QMenu* gfumori(const Form1& form) { return form.findChild<QMenu*>(QStringLiteral("gfumori")); }

QTimer* timer(const Form1& form, const char* name)
{
    return form.findChild<QTimer*>(QString::fromLatin1(name));
}

// A failed QVERIFY in a helper returns from the helper alone: the test is marked as failed, but
// its next lines still run.
void showAndWait(QWidget& w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

void flushPaints()
{
    // Widget updates are posted events; delivering them paints at once.
    QCoreApplication::sendPostedEvents();
    // Also handles window-system events and timers that are due, which sendPostedEvents() leaves
    // alone; the tests that move the window across monitors need that.
    QCoreApplication::processEvents();
}

// Once the menu opens, walks down inside its own loop to the item called
// name and presses Return, as a user with the keyboard would. afterChoice,
// if given, runs inside whatever loop the item starts (the dialog's) and
// must end it; should one of its checks fail, the dialog is closed for it,
// or the test would hang in its loop.
void walkMenuTo(Form1& form, const QString& name, const std::function<void()>& afterChoice = {})
{
    // Armed before the menu opens, because the press that opens it does not return until the menu
    // has closed; the zero timer then fires inside the menu's loop. The name and the callback are
    // captured by value, since this helper has returned by then.
    QTimer::singleShot(0, &form, [&form, name, afterChoice] {
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // Never leave a menu open behind a failed check: the test would hang.
        auto closeMenu = qScopeGuard([menu] {
            if (menu->isVisible())
                menu->close();
        });
        // Down steps over separators, so from no active item "gcomi" takes five presses: gscan,
        // gJAF, gCHR, gWF, gcomi. The limit of 10 covers all seven entries and ends the walk if
        // the name is not in the menu.
        for (int i = 0; i < 10 && (!menu->activeAction() || menu->activeAction()->objectName() != name); ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QVERIFY(menu->activeAction());
        QCOMPARE(menu->activeAction()->objectName(), name);
        // Queued before Return is sent: if the item opens a modal dialog, the key click below does
        // not come back until that dialog has closed, so the callback has to be waiting already.
        if (afterChoice)
            QTimer::singleShot(0, &form, [afterChoice] {
                afterChoice();
                // A check that fails in afterChoice returns from it early and may leave its dialog
                // open; closing it here ends the dialog's loop and lets the test go on to its end.
                if (QWidget* left = QApplication::activeModalWidget()) {
                    // Reports the open dialog as a failure of its own just when no check has
                    // failed yet, so that the first message stays the telling one.
                    if (!QTest::currentTestFailed())
                        QTest::qFail("a dialog was left open", __FILE__, __LINE__);
                    left->close();
                }
            });
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// Right-presses the form at `at` and chooses name from the menu.
void chooseFromMenu(Form1& form, const QString& name, const std::function<void()>& afterChoice = {},
                    QPoint at = QPoint(60, 60))
{
    // The walk has to be armed first, as the press on the next line blocks while the menu is open.
    walkMenuTo(form, name, afterChoice);
    QTest::mousePress(form.clientArea(), Qt::RightButton, {}, at);
    // Sent once the menu has closed, and after any dialog the item opened, so that the press does
    // not stay without its release.
    QTest::mouseRelease(form.clientArea(), Qt::RightButton, {}, at);
}

// A point of the client area as the window's own, where the pointer is.
QPoint throughWindow(const Form1& form, QPoint client) { return form.clientArea()->mapTo(&form, client); }

QAction* action(const QMenu& menu, const QString& name) { return menu.findChild<QAction*>(name); }

// Right-presses the form and runs inMenu inside the menu's own loop; the
// menu is closed afterwards if inMenu left it open.
void withOpenMenu(Form1& form, const std::function<void(QMenu*)>& inMenu)
{
    // Copies inMenu, but what inMenu itself captured by reference stays valid too: the press below
    // holds the caller's frame until the menu is gone.
    QTimer::singleShot(0, &form, [inMenu] {
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // Runs as well when a check inside inMenu fails and returns early; with the menu left
        // open, the press below would not return.
        auto closeMenu = qScopeGuard([menu] {
            if (menu->isVisible())
                menu->close();
        });
        inMenu(menu);
    });
    // Comes back when the menu has closed, so callers can read what inMenu wrote right after this
    // helper.
    QTest::mousePress(form.clientArea(), Qt::RightButton, {}, QPoint(60, 60));
}

// Closes the menu whenever it opens, and counts how often it did.
struct MenuWatcher {
    int opened = 0;
    // The connection keeps a pointer to this watcher, so it must stay alive and in place for as
    // long as the menu may open. The tests declare it after the form and open nothing once it is
    // gone.
    explicit MenuWatcher(const Form1& form)
    {
        QMenu* menu = gfumori(form);
        // aboutToShow comes before the menu is visible, when there is nothing to close yet. The
        // zero timer puts the close off until the menu's own loop runs, which also keeps the press
        // that opened it from blocking for good.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] {
            ++opened;
            QTimer::singleShot(0, menu, &QMenu::close);
        });
    }
};

// Counts the paint events of each widget it is installed on as an event filter.
struct PaintCounter : QObject {
    // A widget not painted yet has no entry; reading it with [] adds one at 0, so callers need no
    // check.
    std::map<QObject*, int> paints;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        // Lets the event through: the widget must still paint, since the tests look at its pixels
        // as well.
        return false;
    }
};

// Compares field by field and exactly, floats included, as an untouched state keeps its very
// values. A field added to MascotState has to be added here too, or a change to it goes unnoticed.
bool sameState(const MascotState& a, const MascotState& b)
{
    return a.count == b.count && a.mode == b.mode && a.textx == b.textx && a.mouth == b.mouth
        && a.delay == b.delay && a.offx == b.offx && a.offy == b.offy;
}

// Counts pixels of exactly this colour; smoothed glyph edges, being mixtures, do not count.
int countColour(const QImage& image, const QRect& area, QColor colour)
{
    int n = 0;
    // Clipped first, since a label may reach past the image and pixel() needs a point inside it.
    // If nothing is left, bottom() is less than top() and the count is 0.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += QColor(image.pixel(x, y)) == colour;
    return n;
}

// Family names labelsHaveTheirPlacesColoursAndFaces accepts for the face a label really gets.
// Should the program come to use another fallback font, its name belongs here as well.
const QStringList kJapaneseGothics{
    QStringLiteral("ＭＳ ゴシック"),
    QStringLiteral("ＭＳ Ｐゴシック"),
    QStringLiteral("IPAGothic"),
    QStringLiteral("IPAPGothic"),
    QStringLiteral("Noto Sans Mono CJK JP"),
    QStringLiteral("Noto Sans CJK JP"),
};

// What comes before the lone left release in strayReleaseDoesNotMove. A new value needs a row in
// its data and a case in its switch.
enum class Stray { NoPressYet, AfterMenuChoice, AfterDialogClosed, PressOnLabel, RightPressDuringDrag };

} // namespace

Q_DECLARE_METATYPE(Stray)

class Form1Test : public QObject {
    Q_OBJECT

    std::optional<FrameStore> m_frames;

private slots:
    // Runs once before the first test. Each form is built from this store, and the pixel tests
    // take their expected pictures from it, so it has to outlive every form.
    void initTestCase() { m_frames = FrameStore::load(); }

    void startsCentredBareAndIdle()
    {
        Form1 form(*m_frames);
        QCOMPARE(form.size(), QSize(131, 131));
        // Equal limits fix the size, so the window cannot be resized by the user or the window
        // manager.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(form.isWindow());
        QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
        // Shown by taskbars and window lists, though she has no title bar.
        QCOMPARE(form.windowTitle(), QStringLiteral("ふもりちゃん　'99"));
        const QPoint offCentre =
            form.frameGeometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
        // Up to one pixel of difference is allowed: 131 is odd and centres are whole pixels, so
        // halving may round either way.
        QVERIFY(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1);
        QCOMPARE(form.currentFrame(), Image4(0));
        for (const char* name : {"Label1", "Label2", "Label3"})
            QVERIFY2(label(form, name)->text().isEmpty(), name);
        QCOMPARE(form.mascotState().mode, Mode::idle);
        QCOMPARE(form.mascotState().count, 0);

        // One single-shot timer stands for Timer1 and Timer2: tick 1 is due
        // at 100 ms, and that wake reads the clock too.
        QTimer* wake = timer(form, "Wake");
        QVERIFY(wake);
        // Building the form starts no timer. The other tests rely on that when they call
        // Timer1_Timer() by hand and count the ticks: no real tick can slip in between.
        QVERIFY(!form.timers().isActive());
        form.startTimers();
        QVERIFY(form.timers().isActive());
        QVERIFY(wake->isActive());
        QVERIFY(wake->isSingleShot());
        QCOMPARE(wake->timerType(), Qt::PreciseTimer);
        QCOMPARE(form.timers().armedWake(), 100);
    }

    void windowIconHasEverySize()
    {
        Form1 form(*m_frames);
        // Set once she is up.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Keeps the event loop running until the icon is there, as being exposed does not yet mean
        // that it has been set.
        QTRY_VERIFY(!form.windowIcon().isNull());
        // every size the artwork has, the 16-colour window icon at 32
        QList<QSize> sizes = form.windowIcon().availableSizes();
        // Sorted by width because the order of availableSizes() is not part of what is tested; the
        // list below is in rising order.
        std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(sizes,
                 (QList<QSize>{
                     {16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
        // Both sides are brought to one format, since QCOMPARE finds images of different formats
        // unequal even with the same pixels.
        const auto argb = [](const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); };
        const auto file = [](const QString& path) {
            return QImage(path).convertToFormat(QImage::Format_ARGB32);
        };
        QCOMPARE(argb(form.windowIcon().pixmap(QSize(32, 32))), file(QStringLiteral(":/icons/fumori.png")));
        // each theme size is its own file
        for (QSize size : sizes) {
            // Size 32 has its own file, compared above, and is not taken from the hicolor folder.
            if (size.width() == 32)
                continue;
            const QString path = QStringLiteral(":/icons/hicolor/%1x%1/apps/fumori.png").arg(size.width());
            QCOMPARE(argb(form.windowIcon().pixmap(size)), argb(QPixmap(path)));
        }
        // between sizes, the next larger one scaled down; past them, the largest
        QCOMPARE(form.windowIcon().actualSize(QSize(40, 40)), QSize(40, 40));
        QCOMPARE(argb(form.windowIcon().pixmap(QSize(40, 40))),
                 argb(QPixmap(QStringLiteral(":/icons/hicolor/48x48/apps/fumori.png"))
                          .scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        QCOMPARE(form.windowIcon().actualSize(QSize(512, 512)), QSize(256, 256));
        // A mode without artwork of its own must still give a picture; its pixels are left open.
        QVERIFY(!form.windowIcon().pixmap(QSize(16, 16), QIcon::Disabled).isNull());
    }

    // A press on the frame is no press on the client area: no menu, no drag.
    void framePressesDoNothing()
    {
        Form1 form(*m_frames);
        showAndWait(form);
        const MenuWatcher menu(form);
        const QPoint start = form.pos();
        // Events go to the window and not to a widget, so that Qt itself finds what lies under the
        // point. Sent to clientArea() they would skip the frame.
        QWindow* window = form.windowHandle();
        // Column 0 is the left border and column 130, used below, the right one: the window is 131
        // wide and the border one pixel.
        QTest::mousePress(window, Qt::RightButton, {}, QPoint(0, 60));
        QTest::mouseRelease(window, Qt::RightButton, {}, QPoint(0, 60));
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(130, 60));
        // Moves 30 pixels into the client area, so the window would shift on release if the press
        // had begun a drag.
        QTest::mouseMove(window, QPoint(100, 60));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(100, 60));
        QCOMPARE(menu.opened, 0);
        QCOMPARE(form.pos(), start);
    }

    void pictureIsPaintedUnscaledInAThinFrame_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("1x") << qreal(1);
        QTest::newRow("2x") << qreal(2);
    }

    void pictureIsPaintedUnscaledInAThinFrame()
    {
        QFETCH(qreal, dpr);
        // The pixel mapping below divides by k as an integer, so rows of this test must use whole
        // ratios.
        const int k = static_cast<int>(dpr);
        Form1 form(*m_frames);
        // A fixed single border: one pixel of the window-frame colour, black
        // unless the desktop says other, all round the client area.
        QCOMPARE(form.clientArea()->geometry(), QRect(1, 1, 129, 129));
        // The comparison below expects black border pixels, so the palette has to say black first.
        QCOMPARE(form.palette().color(QPalette::WindowText), QColor(Qt::black));
        const QImage picture = m_frames->rgbPicture(Image4(0));
        const QImage shot = render(form, dpr);
        QCOMPARE(shot.size(), QSize(131 * k, 131 * k));
        // Inside it every picture pixel becomes an exact k x k block: no
        // smoothing.
        const QRect client(k, k, 129 * k, 129 * k);
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                // Takes a shot pixel back to its picture pixel by integer division, less one for
                // the border. At k = 2 columns 4 and 5 both give 4 / 2 - 1 = 5 / 2 - 1 = 1, and
                // the last client column, 259, gives 128.
                const QRgb expected =
                    client.contains(x, y) ? picture.pixel(x / k - 1, y / k - 1) : qRgb(0, 0, 0);
                // Stops at the first wrong pixel and names its place, where comparing whole images
                // would just say that they differ.
                if (shot.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs").arg(x).arg(y)));
            }

        // At a ratio of 1 there are no blocks to look into, so the text part is for the 2x row.
        if (k == 1)
            return;
        // The texts over it are drawn at full resolution: some 2 x 2 block
        // inside the date is not one colour.
        form.Timer2_Timer();
        // Renders the client area without the border, so a label's geometry times two is its place
        // in this image.
        const QImage withDate = render(*form.clientArea(), dpr);
        const QRect date = label(form, "Label1")->geometry();
        bool fine = false;
        for (int y = date.top(); y <= date.bottom() && !fine; ++y)
            for (int x = date.left(); x <= date.right() && !fine; ++x) {
                const QRgb c = withDate.pixel(2 * x, 2 * y);
                // The picture alone gives blocks of one colour, as the loop above has shown. A
                // block with two colours therefore comes from text drawn at the full ratio.
                fine = withDate.pixel(2 * x + 1, 2 * y) != c || withDate.pixel(2 * x, 2 * y + 1) != c
                    || withDate.pixel(2 * x + 1, 2 * y + 1) != c;
            }
        QVERIFY(fine);
    }

    void labelsHaveTheirPlacesColoursAndFaces_data()
    {
        QTest::addColumn<QString>("name");
        // In client-area pixels. For the time the label's x is not fixed, as it depends on the
        // width of the text, so the right edge stands in its place.
        QTest::addColumn<QPoint>("topLeft"); // x is the right edge for the time
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("proportional");
        QTest::newRow("date") << QStringLiteral("Label1") << QPoint(0, 0) << QColor(255, 255, 255) << 16
                              << false;
        QTest::newRow("time") << QStringLiteral("Label2") << QPoint(130, 112) << QColor(128, 128, 255) << 16
                              << false;
        // The speech starts at x 184, right of the 129-pixel client area, so it is out of sight
        // until it scrolls in.
        QTest::newRow("speech") << QStringLiteral("Label3") << QPoint(184, 88) << QColor(0, 0, 0) << 19
                                << true;
    }

    void labelsHaveTheirPlacesColoursAndFaces()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, topLeft);
        QFETCH(QColor, ink);
        QFETCH(int, pixelSize);
        QFETCH(bool, proportional);
        Form1 form(*m_frames);
        // The labels start empty. This fills the date and the time, and the menu item's handler on
        // the next line fills the speech, so each row has text to look at.
        form.Timer2_Timer();
        form.gcomi_Click();
        const CaptionLabel* l = form.findChild<CaptionLabel*>(name);
        QVERIFY(l);
        QVERIFY(!l->text().isEmpty());
        QCOMPARE(l->size(), l->sizeHint());
        // Puts the time's right edge where the other labels have their left one, matching the
        // topLeft column.
        const int anchoredX = name == QStringLiteral("Label2") ? l->x() + l->width() : l->x();
        QCOMPARE(QPoint(anchoredX, l->y()), topLeft);

        QCOMPARE(l->palette().color(QPalette::WindowText), ink);
        QCOMPARE(l->font().pixelSize(), pixelSize);
        QVERIFY(l->font().bold());
        const QFontMetrics metrics(l->font());
        // QFontInfo tells the family the system really matched, where the QFont itself would just
        // repeat the one asked for.
        QVERIFY2(kJapaneseGothics.contains(QFontInfo(l->font()).family()),
                 qPrintable(QFontInfo(l->font()).family()));
        // In a fixed-pitch face "i" and "W" are equally wide, so the comparison is false; in a
        // proportional one "i" is narrower.
        QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')) < metrics.horizontalAdvance(QLatin1Char('W')),
                 proportional);

        // Bring the speech text into view: four opening ticks, then 200
        // twips a tick from 2760.
        if (name == QStringLiteral("Label3"))
            for (int tick = 0; tick < 18; ++tick)
                form.Timer1_Timer();
        // Of the 18 ticks 14 scroll, and the first of those puts the text at 2760, so the last
        // puts it at 2760 - 13 * 200 = 160 twips. At 15 twips a pixel that is between 10 and 11
        // pixels.
        QVERIFY(l->x() >= 0 && l->x() < 129);

        // Transparent ink: drawn in its colour, with the picture showing
        // through between the glyphs.
        const QImage shot = render(*form.clientArea(), 1);
        // The ticks may have changed the frame, so the comparison uses the one showing now and not
        // the first.
        const QImage picture = m_frames->rgbPicture(form.currentFrame());
        // The picture may hold pixels of the ink's colour itself, so the count has to rise above
        // the picture's own.
        QVERIFY(countColour(shot, l->geometry(), ink) > countColour(picture, l->geometry(), ink));
        int pictureShowing = 0;
        const QRect inside = l->geometry() & shot.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                pictureShowing += shot.pixel(x, y) == picture.pixel(x, y);
        // A label with a filled ground would hide nearly all the picture under it. More than a
        // third of the visible part must be unchanged, which leaves ample room for the strokes.
        QVERIFY(pictureShowing > inside.width() * inside.height() / 3);
    }

    void timeKeepsItsRightEdge()
    {
        Form1 form(*m_frames);
        CaptionLabel* time = label(form, "Label2");
        time->setCaption(QStringLiteral("9:05"));
        const QRect shorter = time->geometry();
        time->setCaption(QStringLiteral("12:34"));
        const QRect longer = time->geometry();
        QVERIFY(shorter.width() < longer.width());
        // 1800 + 150 twips.
        QCOMPARE(shorter.x() + shorter.width(), 130);
        // The longer text starts further left and ends at the same place; y stays at 112 for both.
        QCOMPARE(longer.x() + longer.width(), 130);
        QCOMPARE(shorter.y(), 112);
        QCOMPARE(longer.y(), 112);

        // Yet no stroke of the last digit may fall off the 129-pixel client area.
        for (const QString& text : {QStringLiteral("9:00"), QStringLiteral("12:38")}) {
            time->setCaption(text);
            // Drawn alone on a transparent image, so that the alpha tells strokes from ground
            // without the picture's colours.
            QImage ink(time->size(), QImage::Format_ARGB32);
            ink.fill(Qt::transparent);
            time->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);
            int lastInk = -1;
            // Columns run in the outer loop from left to right, so the last hit is the rightmost
            // column with ink, in the label's own coordinates.
            for (int x = 0; x < ink.width(); ++x)
                for (int y = 0; y < ink.height(); ++y)
                    if (qAlpha(ink.pixel(x, y)) >= 128) // a stroke, not the faint edge of smoothing
                        lastInk = x;
            // A label that drew nothing would leave -1 and pass the next check without meaning
            // anything.
            QVERIFY(lastInk >= 0);
            // The label's edge of 130 makes 129 its last column, one past the client area's last,
            // 128. The ink therefore has to end before the label does.
            QVERIFY2(time->x() + lastInk <= 128, qPrintable(text));
        }
    }

    void speechScrollsWithTheSequence()
    {
        Form1 form(*m_frames);
        const CaptionLabel* speech = label(form, "Label3");
        form.gcomi_Click();
        QVERIFY(speech->text().startsWith(QStringLiteral("「ｺﾐｯｸﾏｰｹｯﾄ５６まで後、")));
        const QSize size = speech->size();
        // Enough ticks to take the countdown from the menu choice back to idle; the checks after
        // the loop hold it to that number.
        for (int tick = 0; tick < 51; ++tick) {
            form.Timer1_Timer();
            // Picks the scrolling ticks: the countdown stays at count 4 while the text moves, and
            // textx falls below 2760 once the first step is done. After that step textx is 2560,
            // and the label is at 2560 + 200 = 2760 twips, or 184 pixels.
            if (form.mascotState().mode == Mode::countdown && form.mascotState().count == 4
                && form.mascotState().textx < 2760)
                // textx is where the next tick puts it; this one moved it 200 twips back.
                QCOMPARE(speech->x(), toPixels(static_cast<float>(form.mascotState().textx + 200)));
            QCOMPARE(speech->y(), 88);
            // Scrolling moves the label and must leave its height on the picture and its size
            // alone.
            QCOMPARE(speech->size(), size);
        }
        // Out on the left, and back to the idle picture.
        QVERIFY(speech->x() + speech->width() <= 0);
        // The sequence ends with Image2(0) still showing. The idle mode puts its own first picture
        // up on the tick after.
        QCOMPARE(form.mascotState().mode, Mode::idle);
        QCOMPARE(form.currentFrame(), Image2(0));
        form.Timer1_Timer();
        QCOMPARE(form.currentFrame(), Image4(0));
    }

    void repaintsOnlyOnChange()
    {
        Form1 form(*m_frames);
        showAndWait(form);
        CaptionLabel* time = label(form, "Label2");
        QWidget* picture = form.clientArea();
        PaintCounter counter;
        // The picture and a label are counted separately, since a repaint of one may or may not
        // bring one of the other. The counter is declared after the form, so it goes first and Qt
        // drops the filters.
        picture->installEventFilter(&counter);
        time->installEventFilter(&counter);
        flushPaints();
        auto& paints = counter.paints;
        // Taken after the paints of showing the window have been delivered, so that they do not
        // count as changes.
        const int formBefore = paints[picture];

        // A new frame repaints the picture; the same frame again asks for
        // no repaint and writes nothing over what was scribbled meanwhile.
        const QImage calm = shownPixels(form);
        form.Image6_Click();
        flushPaints();
        QVERIFY(shownPixels(form) != calm);
        const int changed = paints[picture];
        QVERIFY(changed > formBefore);
        // Marks the pixels on the screen behind the form's back: a repaint of any part would wipe
        // the marks there, even one the counter does not see.
        scribble(form, form.rect());
        const QImage scribbled = shownPixels(form);
        // Asks for the sulky face while it is already showing.
        form.Image6_Click();
        flushPaints();
        QVERIFY(shownPixels(form) == scribbled);
        QCOMPARE(paints[picture], changed);
        form.update(); // the scribble painted over
        flushPaints();

        time->setCaption(QStringLiteral("12:34"));
        flushPaints();
        const int timeAfter = paints[time];
        // The label is transparent, so a new text may repaint the picture under it as well. Both
        // counts are therefore taken after the change and must stay put when the same text is set
        // again.
        const int formAfter = paints[picture];
        QVERIFY(timeAfter > 0);
        time->setCaption(QStringLiteral("12:34")); // the same text again
        flushPaints();
        QCOMPARE(paints[time], timeAfter);
        QCOMPARE(paints[picture], formAfter);
    }

    void menuHasItsItemsInOrder()
    {
        Form1 form(*m_frames);
        const QMenu* menu = gfumori(form);
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("ﾌﾓﾘ"));
        // Object name and text of each entry in order, with "-" for a separator. walkMenuTo and
        // the other menu tests find entries by these names.
        const QList<std::pair<QString, QString>> expected{
            {"gscan", "ｺﾏﾝﾄﾞ?"}, {"gblank3", "-"}, {"gJAF", "JAFCON"}, {"gCHR", "ｷｬﾗｼｮｰ"}, {"gWF", "ﾜﾝﾌｪｽ"},
            {"gcomi", "夏ｺﾐ"},   {"gblank2", "-"}, {"ginfo", "情報"},  {"gblank", "-"},    {"gend", "終了"},
        };
        const QList<QAction*> actions = menu->actions();
        // Checked before the loop, which uses one index for both lists.
        QCOMPARE(actions.size(), expected.size());
        for (qsizetype i = 0; i < actions.size(); ++i) {
            QCOMPARE(actions[i]->objectName(), expected[i].first);
            const bool separator = expected[i].second == QStringLiteral("-");
            QCOMPARE(actions[i]->isSeparator(), separator);
            // The text of a separator is not compared, as "-" is a mark of this table alone.
            if (!separator)
                QCOMPARE(actions[i]->text(), expected[i].second);
        }
        // Built once: a second look finds the same menu.
        QCOMPARE(form.findChildren<QMenu*>().size(), 1);
    }

    void menuItemsStartTheirSequences_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("opening");
        // The answer may be any of several texts, so its row gives just the opening bracket; the
        // test then looks the whole text up in kAnswers.
        QTest::newRow("ｺﾏﾝﾄﾞ?") << QStringLiteral("gscan") << Mode::answer << QStringLiteral("「");
        QTest::newRow("JAFCON") << QStringLiteral("gJAF") << Mode::countdown
                                << QStringLiteral("「ＪＡＦＣＯＮ99まで後、");
        QTest::newRow("ｷｬﾗｼｮｰ") << QStringLiteral("gCHR") << Mode::countdown
                                << QStringLiteral("「東京ｷｬﾗｸﾀｰｼｮｰまで後、");
        QTest::newRow("ﾜﾝﾌｪｽ") << QStringLiteral("gWF") << Mode::countdown
                               << QStringLiteral("「ﾜﾝﾀﾞｰﾌｪｽﾃｨﾊﾞﾙ夏まで後、");
        QTest::newRow("夏ｺﾐ") << QStringLiteral("gcomi") << Mode::countdown
                              << QStringLiteral("「ｺﾐｯｸﾏｰｹｯﾄ５６まで後、");
    }

    void menuItemsStartTheirSequences()
    {
        QFETCH(QString, item);
        QFETCH(Mode, mode);
        QFETCH(QString, opening);
        Form1 form(*m_frames);
        showAndWait(form);
        // Goes through the real menu and not the handlers, so the link from each entry to its
        // sequence is tested too.
        chooseFromMenu(form, item);
        QCOMPARE(form.mascotState().mode, mode);
        const CaptionLabel* speech = label(form, "Label3");
        QVERIFY2(speech->text().startsWith(opening), qPrintable(speech->text()));
        if (mode == Mode::answer) {
            QStringList answers;
            // A string_view need not end in a zero byte, so its length is passed along.
            for (const std::string_view a : kAnswers)
                answers << QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()));
            QVERIFY(answers.contains(speech->text()));
        } else {
            // The number of days in the middle depends on the clock, so the start and the end of
            // the text are checked and the number is not.
            QVERIFY(speech->text().endsWith(QStringLiteral("日です☆」")));
        }
        // The timers were not started, so no tick has moved the speech from its starting place.
        QCOMPARE(speech->pos(), QPoint(184, 88));
    }

    void rightPressPopsTheMenuAtThePointer()
    {
        Form1 form(*m_frames);
        showAndWait(form);
        // One tick first, so that the state compared below is one in the middle of a sequence and
        // not the initial one.
        form.Timer1_Timer();
        const MascotState before = form.mascotState();
        QPoint shownAt;
        // Capturing by reference works here because the press below returns after the menu has
        // closed, with shownAt still alive.
        QTimer::singleShot(0, &form, [&] {
            QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            shownAt = menu->pos();
            // Closes the menu without a choice; otherwise the press below would not return.
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        QTest::mousePress(form.clientArea(), Qt::RightButton, {}, QPoint(70, 40));
        QCOMPARE(shownAt, form.clientArea()->mapToGlobal(QPoint(70, 40)));
        // Closed without a choice: nothing changed.
        QVERIFY(sameState(form.mascotState(), before));
        QCOMPARE(form.currentFrame(), Image4(0));
    }

    void onlyTheLeftButtonChooses_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right on 夏ｺﾐ") << QStringLiteral("gcomi") << Qt::RightButton;
        QTest::newRow("right on ｺﾏﾝﾄﾞ?") << QStringLiteral("gscan") << Qt::RightButton;
        QTest::newRow("middle on ﾜﾝﾌｪｽ") << QStringLiteral("gWF") << Qt::MiddleButton;
    }

    void onlyTheLeftButtonChooses()
    {
        QFETCH(QString, item);
        QFETCH(Qt::MouseButton, button);
        Form1 form(*m_frames);
        showAndWait(form);
        const MascotState before = form.mascotState();
        // Starts false so that the test also fails if the menu did not open and the lambda did not
        // run to its end.
        bool stillOpen = false;
        int chosen = 0;
        withOpenMenu(form, [&](QMenu* menu) {
            QObject::connect(menu, &QMenu::triggered, menu, [&] { ++chosen; });
            // actionGeometry() is in the menu's own coordinates, as are the points QTest takes for
            // it.
            const QPoint on = menu->actionGeometry(action(*menu, item)).center();
            QTest::mouseMove(menu, on);
            QTest::mouseClick(menu, button, {}, on);
            // A double click arrives as an event type of its own, so it is tried besides the
            // single one.
            QTest::mouseDClick(menu, button, {}, on);
            stillOpen = menu->isVisible();
            // The left button still chooses, so the clicks above did reach the menu.
            QTest::mouseClick(menu, Qt::LeftButton, {}, on);
        });
        QVERIFY(stillOpen);
        // Exactly one choice, the left button's; a choice by the other clicks would have raised
        // the count.
        QCOMPARE(chosen, 1);
        QVERIFY(!sameState(form.mascotState(), before));
    }

    void rightPressOutsideClosesTheMenu()
    {
        Form1 form(*m_frames);
        showAndWait(form);
        const MascotState before = form.mascotState();
        bool closed = false;
        withOpenMenu(form, [&](QMenu* menu) {
            // A point up and left of the menu's own origin, so outside it. An open popup gets
            // presses from outside itself as well, which is how it learns of them.
            QTest::mousePress(menu, Qt::RightButton, {}, QPoint(-20, -20));
            closed = !menu->isVisible();
        });
        QVERIFY(closed);
        QVERIFY(sameState(form.mascotState(), before));
    }

    void heldKeyChoosesNothing()
    {
        // A key held down since before the menu opened reaches it only as
        // repeats: they must not choose the entry under the pointer.
        Form1 form(*m_frames);
        showAndWait(form);
        const MascotState before = form.mascotState();
        bool stillOpen = false;
        withOpenMenu(form, [&](QMenu* menu) {
            // Stands for the pointer resting on an entry: Return would choose it if the repeat
            // counted as a press.
            menu->setActiveAction(action(*menu, QStringLiteral("gcomi")));
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
                // The last argument marks the event as an auto-repeat.
                QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
                QApplication::sendEvent(menu, &repeat);
            }
            // A repeat the toolkit did not mark: the X server's release and
            // press of a held key carry one timestamp.
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // The same timestamp on both is what makes the pair a repeat; neither event carries
            // the auto-repeat mark.
            release.setTimestamp(5000);
            press.setTimestamp(5000);
            QApplication::sendEvent(menu, &release);
            QApplication::sendEvent(menu, &press);
            stillOpen = menu->isVisible();
            // Checked before the fresh press, which does change the state.
            QVERIFY(sameState(form.mascotState(), before));
            // Shows that the entry was active and the keys did reach the menu, so the silence
            // before was the repeats being ignored.
            QTest::keyClick(menu, Qt::Key_Return); // a fresh press does
        });
        QVERIFY(stillOpen);
        QCOMPARE(form.mascotState().mode, Mode::countdown);
    }

    void keysOpenTheMenuOverHer_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Menu") << Qt::Key_Menu << Qt::KeyboardModifiers() << true;
        QTest::newRow("Shift+F10") << Qt::Key_F10 << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
        QTest::newRow("F10") << Qt::Key_F10 << Qt::KeyboardModifiers() << false;
        // Shift+F10 has to match exactly: with Ctrl added, or without Shift, nothing opens.
        QTest::newRow("Ctrl+Shift+F10") << Qt::Key_F10 << (Qt::ControlModifier | Qt::ShiftModifier) << false;
        QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers() << false;
        QTest::newRow("Down") << Qt::Key_Down << Qt::KeyboardModifiers() << false;
    }

    void keysOpenTheMenuOverHer()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, opens);
        Form1 form(*m_frames);
        showAndWait(form);
        form.Timer1_Timer();
        const MascotState before = form.mascotState();
        // Stays empty if no menu came up, which a plain point could not tell from a menu at the
        // origin.
        std::optional<QPoint> shownAt;
        // Armed for every row. Where no menu is open it finds no popup and does nothing.
        QTimer::singleShot(0, &form, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                shownAt = menu->pos();
                QTest::keyClick(menu, Qt::Key_Escape);
            }
        });
        QTest::keyClick(&form, key, modifiers);
        // If the key opened no menu, the zero timer has not run yet. This runs it, so that an
        // empty shownAt is a finding and not a look taken too early.
        QCoreApplication::processEvents();
        QCOMPARE(shownAt.has_value(), opens);
        // Without a pointer position to go by, the menu comes up at the middle of the window.
        // shownAt holds a value here, as the line before would have ended the test otherwise.
        if (opens)
            QCOMPARE(*shownAt, form.mapToGlobal(form.rect().center()));
        QVERIFY(sameState(form.mascotState(), before));
        QCOMPARE(form.currentFrame(), Image4(0));
    }

    void keyboardMenuTakesArrowsAndReturn()
    {
        Form1 form(*m_frames);
        showAndWait(form);
        // The walk is the same as after a right press; here the key on the next line opens the
        // menu and blocks until Return has chosen.
        walkMenuTo(form, QStringLiteral("gcomi"));
        QTest::keyClick(&form, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(form.mascotState().mode, Mode::countdown);
        QVERIFY(label(form, "Label3")->text().startsWith(QStringLiteral("「ｺﾐｯｸﾏｰｹｯﾄ５６まで後、")));
    }

    void ticksGoOnWhileTheMenuIsOpen()
    {
        Form1 form(*m_frames);
        showAndWait(form);
        form.startTimers();
        // The checks wait inside the menu's loop, the one place where a tick held back by an open
        // menu would show.
        QTimer::singleShot(0, &form, [&] {
            QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            // Closes the menu also when one of the waits below runs out, so that the press can
            // return.
            auto closeMenu = qScopeGuard([menu] { menu->close(); });
            // Both timers reach the window inside the menu's loop.
            QTRY_VERIFY(!label(form, "Label2")->text().isEmpty());
            // The count starts at 0, so more than 1 means that at least two ticks ran while the
            // menu was open.
            QTRY_VERIFY(form.mascotState().count > 1);
        });
        QTest::mousePress(form.clientArea(), Qt::RightButton, {}, QPoint(60, 60));
    }

    void dragMovesOnReleaseByTheTravel_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::newRow("right and down") << QPoint(10, 20) << QPoint(50, 45);
        // The travel is (-130, -93). The release lies outside the window, as it does when a user
        // drags further than her own width.
        QTest::newRow("left and up, past the edge") << QPoint(100, 100) << QPoint(-30, 7);
        QTest::newRow("no travel") << QPoint(64, 64) << QPoint(64, 64);
    }

    void dragMovesOnReleaseByTheTravel()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        Form1 form(*m_frames);
        showAndWait(form);
        const QPoint start = form.pos();
        // Through the window: the frame must not shift what the handlers see.
        QWindow* window = form.windowHandle();
        // The border shifts a client point by one pixel each way, so (10, 20) is sent as (11, 21)
        // and has to reach the handlers as (10, 20) again.
        QTest::mousePress(window, Qt::LeftButton, {}, throughWindow(form, press));
        QTest::mouseMove(window, throughWindow(form, release));
        QCOMPARE(form.pos(), start); // it does not follow during the hold
        QTest::mouseRelease(window, Qt::LeftButton, {}, throughWindow(form, release));
        // For the first row the travel is (50, 45) - (10, 20), so she moves 40 right and 25 down.
        QCOMPARE(form.pos(), start + release - press);
        QCOMPARE(form.size(), QSize(131, 131));
        // The press stores the window's place less the pressed point, in twips. With a start at x
        // 300 and a press at 10 that is 290 pixels, or 4350 twips; adding the release point to it
        // gives the new place.
        QCOMPARE(form.mascotState().offx, toTwips(static_cast<float>(start.x() - press.x())));
        QCOMPARE(form.mascotState().offy, toTwips(static_cast<float>(start.y() - press.y())));
    }

    void keepsHerSizeWhereMovedOnAMonitorOfAnotherScale_data()
    {
        // Monitor b: 800, 300, 640 x 480 at a scale of 1; she starts on a, at 2.
        QTest::addColumn<QPoint>("to");
        // Monitor b ends at y 780, and her lower edge comes to 700 + 131 = 831, so 51 rows hang
        // over it. The next three rows cross the other edges in the same way.
        QTest::newRow("over its bottom") << QPoint(1000, 700);
        QTest::newRow("over its right") << QPoint(1380, 400);
        QTest::newRow("over its top") << QPoint(1000, 250);
        QTest::newRow("over its left") << QPoint(780, 500);
        QTest::newRow("wholly on it") << QPoint(1200, 500);
    }

    // Run on two monitors by Form1_test_two_monitors.
    void keepsHerSizeWhereMovedOnAMonitorOfAnotherScale()
    {
        QFETCH(QPoint, to);
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() != 2)
            QSKIP("wants the two monitors of Form1_test_two_monitors");
        QScreen* b = screens[1];
        QCOMPARE(b->geometry(), QRect(800, 300, 640, 480));
        // With equal scales she would keep her size whatever the code did, and the test would
        // prove nothing.
        QVERIFY(screens[0]->devicePixelRatio() != b->devicePixelRatio());
        Form1 form(*m_frames);
        showAndWait(form);
        QCOMPARE(form.screen(), screens[0]);
        form.move(to);
        // Waited for without QTRY_*, which after its 5 s waits twice as long
        // again to say whether more time would have helped: with a row of
        // the table failing so, the run outlasted its timeout instead of
        // failing.
        QVERIFY(QTest::qWaitFor([&] { return form.screen() == b; }));
        flushPaints();
        QCOMPARE(form.frameGeometry(), QRect(to, QSize(131, 131)));
        // Qt keeps the place and size in the widget and in its native window; after the change of
        // scale both must still agree.
        QCOMPARE(form.windowHandle()->geometry(), form.frameGeometry());
    }

    // One rule on one monitor and on several: she goes where she is
    // dropped, across monitors and partly off them, unless that leaves none
    // of her on a monitor; then all of her goes on the nearest, measured
    // from her centre.
    void dropLeavesHerWhereDroppedOnAScreen_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("expected");
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() == 1) {
            const QRect one = screens[0]->availableGeometry();
            const QPoint from(300, 200);
            // Of her 131 columns 100 are off the monitor and 31 remain, so she stays where she was
            // dropped.
            QTest::newRow("partly off the left")
                << from << QPoint(one.left() - 100, 200) << QPoint(one.left() - 100, 200);
            QTest::newRow("partly off the bottom")
                << from << QPoint(300, one.bottom() - 50) << QPoint(300, one.bottom() - 50);
            // At 200 to the left her right edge is at 131 - 200 = -69 from the monitor's, so none
            // of her is left on it and she is brought back to its left edge.
            QTest::newRow("wholly off the left")
                << from << QPoint(one.left() - 200, 200) << QPoint(one.left(), 200);
            // bottomRight() is the last pixel on the monitor. Her top left goes 130 before it,
            // which puts her own last pixel exactly there.
            QTest::newRow("wholly off the bottom right")
                << from << one.bottomRight() + QPoint(100, 50) << one.bottomRight() - QPoint(130, 130);
            return;
        }
        // Form1_test_l_shaped: 1280 x 1080 at the origin, 640 x 480 at +1280+0.
        if (screens.size() != 2 || screens[1]->geometry() != QRect(1280, 0, 640, 480))
            QSKIP("wants one monitor, or those of Form1_test_l_shaped");
        const QPoint onLarge(1000, 100);
        const QPoint onSmall(1400, 300);
        // Her centre is 65 pixels in: from 1200 it is at 1265, still on the large monitor, and
        // from 1230 at 1295, on the small one. Neither place is changed.
        QTest::newRow("across, her centre on the same") << onLarge << QPoint(1200, 100) << QPoint(1200, 100);
        QTest::newRow("across, her centre on the other") << onLarge << QPoint(1230, 100) << QPoint(1230, 100);
        QTest::newRow("across, back onto the large") << onSmall << QPoint(1200, 200) << QPoint(1200, 200);
        QTest::newRow("partly off the small's top") << onSmall << QPoint(1500, -40) << QPoint(1500, -40);
        // Columns 1200 to 1279 of her are still on the large monitor, and the rest is below the
        // small one, which ends at y 480. A part on one monitor is enough to stay.
        QTest::newRow("partly off the large, under the small")
            << onLarge << QPoint(1200, 700) << QPoint(1200, 700);
        // Her centre is at (1500, 725), 221 pixels right of the large monitor's last column and
        // 246 below the small one's last row. The large one is nearer, so x becomes 1280 - 131 =
        // 1149 and y stays.
        QTest::newRow("on neither, under the small") << onSmall << QPoint(1435, 660) << QPoint(1149, 660);
        // Here the centre is at (1665, 605), 126 pixels below the small monitor but 386 right of
        // the large one. She goes up to y 480 - 131 = 349.
        QTest::newRow("on neither, nearer the small") << onLarge << QPoint(1600, 540) << QPoint(1600, 349);
    }

    void dropLeavesHerWhereDroppedOnAScreen()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QPoint, expected);
        Form1 form(*m_frames);
        showAndWait(form);
        form.move(from);
        // The window system may carry the move out later. The press must not come before it, as
        // the drag is reckoned from where the window is.
        QVERIFY(QTest::qWaitFor([&] { return form.pos() == from; }));
        flushPaints();
        QWindow* window = form.windowHandle();
        const QPoint grip = throughWindow(form, QPoint(64, 64));
        QTest::mousePress(window, Qt::LeftButton, {}, grip);
        // The release differs from the press by the travel wanted, to - from. No move event is
        // needed in between, because the window moves on release alone.
        QTest::mouseRelease(window, Qt::LeftButton, {}, grip + to - from);
        // A move onto another monitor is heard of from the event loop.
        flushPaints();
        QCOMPARE(form.pos(), expected);
        QCOMPARE(form.size(), QSize(131, 131));
    }

    void strayReleaseDoesNotMove_data()
    {
        QTest::addColumn<Stray>("stray");
        QTest::newRow("no press yet") << Stray::NoPressYet;
        QTest::newRow("after a menu choice") << Stray::AfterMenuChoice;
        QTest::newRow("after the dialog closed") << Stray::AfterDialogClosed;
        QTest::newRow("press on a label") << Stray::PressOnLabel;
        QTest::newRow("right press during a drag") << Stray::RightPressDuringDrag;
    }

    void strayReleaseDoesNotMove()
    {
        QFETCH(Stray, stray);
        Form1 form(*m_frames);
        showAndWait(form);
        // Fills Label1, which would otherwise be empty, for the row that presses on it.
        form.Timer2_Timer();
        // The first row is left out because it is about a release with no press at all before it.
        if (stray != Stray::NoPressYet) {
            // A finished click leaves offsets behind that a stray release
            // would reuse.
            QTest::mouseClick(form.clientArea(), Qt::LeftButton, {}, QPoint(10, 10));
        }
        switch (stray) {
        case Stray::NoPressYet:
            break;
        case Stray::AfterMenuChoice:
            chooseFromMenu(form, QStringLiteral("gWF"));
            break;
        case Stray::AfterDialogClosed:
            chooseFromMenu(form, QStringLiteral("ginfo"), [] {
                // Runs in the dialog's own loop; if the check fails, walkMenuTo closes whatever
                // dialog is still open.
                auto* dialog = qobject_cast<Pverinfo*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                dialog->Command1_Click();
            });
            break;
        case Stray::PressOnLabel:
            // Sent to the label itself and not released there, so the release further down reaches
            // the client area without a press of its own.
            QTest::mousePress(label(form, "Label1"), Qt::LeftButton, {}, QPoint(2, 2));
            break;
        case Stray::RightPressDuringDrag: {
            // The right press opens the menu over the held drag, which it ends.
            bool opened = false;
            // Armed before the presses, as the right one blocks until the menu it opens has been
            // closed here.
            QTimer::singleShot(0, &form, [&opened] {
                if (QWidget* menu = QApplication::activePopupWidget()) {
                    opened = true;
                    menu->close();
                }
            });
            QTest::mousePress(form.clientArea(), Qt::LeftButton, {}, QPoint(10, 10));
            QTest::mousePress(form.clientArea(), Qt::RightButton, {}, QPoint(20, 20));
            QTest::mouseRelease(form.clientArea(), Qt::RightButton, {}, QPoint(20, 20));
            // Had no menu come up, the drag would not have been interrupted and this row would
            // test something else.
            QVERIFY(opened);
            break;
        }
        }
        // Taken after the case has played out, so that the last release alone is judged. Offsets
        // left from the click at (10, 10) would move her by (80, 60).
        const QPoint start = form.pos();
        QTest::mouseRelease(form.clientArea(), Qt::LeftButton, {}, QPoint(90, 70));
        QCOMPARE(form.pos(), start);
    }

    void pressesOnControlsAreTheirs_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Qt::MouseButton>("button");
        for (const char* name : {"Image6", "Label1", "Label2", "Label3"}) {
            QTest::addRow("%s left", name) << QString::fromLatin1(name) << Qt::LeftButton;
            QTest::addRow("%s right", name) << QString::fromLatin1(name) << Qt::RightButton;
        }
    }

    void pressesOnControlsAreTheirs()
    {
        QFETCH(QString, control);
        QFETCH(Qt::MouseButton, button);
        Form1 form(*m_frames);
        showAndWait(form);
        // Empty labels have no text to press on; this and the next line fill all three.
        form.Timer2_Timer();
        form.gcomi_Click();
        const MenuWatcher menu(form);
        QWidget* child = form.findChild<QWidget*>(control);
        QVERIFY(child);
        const QPoint start = form.pos();

        // Sent straight to the control, which also works for Label3, whose starting place is
        // outside the visible client area.
        QTest::mousePress(child, button, {}, QPoint(3, 3));
        QTest::mouseRelease(child, button, {}, QPoint(3, 3));
        // Nor does a release on the window afterwards complete a drag.
        QTest::mouseRelease(form.clientArea(), Qt::LeftButton, {}, QPoint(100, 20));

        QCOMPARE(menu.opened, 0);
        QCOMPARE(form.pos(), start);
        // A press that began a drag would have stored its offsets here, so zero shows that the
        // client area did not take it for its own.
        QCOMPARE(form.mascotState().offx, 0.0f);
        QCOMPARE(form.mascotState().offy, 0.0f);
    }

    void middleButtonDoesNothing()
    {
        Form1 form(*m_frames);
        showAndWait(form);
        const MenuWatcher menu(form);
        const QPoint start = form.pos();
        const MascotState before = form.mascotState();
        QTest::mousePress(form.clientArea(), Qt::MiddleButton, {}, QPoint(10, 10));
        QTest::mouseRelease(form.clientArea(), Qt::MiddleButton, {}, QPoint(80, 60));
        // The spot reacts to the left button with Image5, so the frame check at the end covers
        // this click.
        QTest::mouseClick(form.findChild<Hotspot*>(), Qt::MiddleButton);
        QCOMPARE(menu.opened, 0);
        QCOMPARE(form.pos(), start);
        QVERIFY(sameState(form.mascotState(), before));
        QCOMPARE(form.currentFrame(), Image4(0));
    }

    void hotspotShowsTheSulkyFaceUntilTheNextFrame()
    {
        Form1 form(*m_frames);
        // Gets the tick that sets Image4(0) out of the way; it would otherwise replace the sulky
        // face at once.
        form.Timer1_Timer(); // count 0 shows Image4(0)
        const MascotState before = form.mascotState();
        QTest::mouseClick(form.findChild<Hotspot*>(QStringLiteral("Image6")), Qt::LeftButton);
        QCOMPARE(form.currentFrame(), Image5);
        QVERIFY(sameState(form.mascotState(), before)); // the sequence is untouched
        // Counts 1 ... 29 change no frame; 30 half-closes the eyes.
        for (int count = 1; count < 30; ++count) {
            // Confirms that each tick moves the count on by one, so the sequence runs on beneath
            // the sulky face.
            QCOMPARE(form.mascotState().count, count);
            form.Timer1_Timer();
            QCOMPARE(form.currentFrame(), Image5);
        }
        // This is the tick that runs count 30, the first to set a frame again.
        form.Timer1_Timer();
        QCOMPARE(form.currentFrame(), Image4(1));
    }

    // While the closed eyes show, the timers sleep through the blink's
    // second closed tick. A click on the sulk spot just before it shows the
    // sulky face, so the timers wake for that tick again, and the closed
    // eyes come back on it as with plain timers.
    void hotspotBetweenTicksWakesForTheClosedEyes()
    {
        Form1 form(*m_frames);
        // Takes the place of real time, so runUntil() can stop the form at an exact millisecond
        // between two ticks.
        TestClocks clocks;
        clocks.attach(form);
        form.startTimers();
        // Tick n runs count n - 1.
        const Millis closing = tickDue(kBlinkClosed + 1);
        const Millis stillClosed = tickDue(kBlinkStillClosed + 1);
        clocks.runUntil(form, closing + 50);
        QCOMPARE(form.currentFrame(), kEyesClosed);
        // The next wake is for the half-open eyes: the tick in between would set the frame that is
        // already showing, so it is passed over.
        QCOMPARE(form.timers().armedWake(), tickDue(kBlinkHalfOpen + 1));
        QTest::mouseClick(form.findChild<Hotspot*>(QStringLiteral("Image6")), Qt::LeftButton);
        QCOMPARE(form.currentFrame(), Image5);
        // The click changed the frame, so the tick passed over now has something to set and the
        // wake moves forward to it.
        QCOMPARE(form.timers().armedWake(), stillClosed);
        clocks.runUntil(form, stillClosed);
        QCOMPARE(form.currentFrame(), kEyesClosed);
        clocks.runUntil(form, tickDue(kBlinkHalfOpen + 1));
        // Waking early for one tick leaves the rest of the blink at its usual time.
        QCOMPARE(form.currentFrame(), kBlinkEyes.half);
    }

    void hotspotClickedThroughTheWindow_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("sulks");
        // Image6 is 480, 1560, 975 x 375 twips: x 32 ... 96, y 104 ... 128,
        // down to the client area's bottom edge.
        const QPoint corners[] = {{32, 104}, {96, 104}, {32, 128}, {96, 128}};
        const char* cornerNames[] = {"top left", "top right", "bottom left", "bottom right"};
        for (int i = 0; i < 4; ++i)
            QTest::addRow("inside the %s corner", cornerNames[i]) << corners[i] << corners[i] << true;
        QTest::newRow("left of it") << QPoint(31, 116) << QPoint(31, 116) << false;
        QTest::newRow("right of it") << QPoint(97, 116) << QPoint(97, 116) << false;
        QTest::newRow("above it") << QPoint(64, 103) << QPoint(64, 103) << false;
        // Row 129 is past the client area, whose last is 128, so this press lands on the window's
        // bottom border.
        QTest::newRow("below it") << QPoint(64, 129) << QPoint(64, 129) << false;
        // A click needs its release on the spot too, so letting go outside cancels it.
        QTest::newRow("pressed inside, released above") << QPoint(64, 116) << QPoint(64, 103) << false;
    }

    // Pressed where the user's pointer is, so that Qt finds the control under it.
    void hotspotClickedThroughTheWindow()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(bool, sulks);
        Form1 form(*m_frames);
        showAndWait(form);
        QWindow* window = form.windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, throughWindow(form, press));
        QTest::mouseRelease(window, Qt::LeftButton, {}, throughWindow(form, release));
        // Compares two truth values, so a row that expects no sulking fails if the sulky face
        // shows.
        QCOMPARE(form.currentFrame() == Image5, sulks);
    }

    void infoOpensAFreshModalDialogEachTime()
    {
        Form1 form(*m_frames);
        showAndWait(form);
        // Turns null by itself when the dialog is destroyed, so it can be asked after the dialog
        // is gone.
        QPointer<Pverinfo> first;
        QPoint firstCentre;
        chooseFromMenu(form, QStringLiteral("ginfo"), [&] {
            auto* dialog = qobject_cast<Pverinfo*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            first = dialog;
            QCOMPARE(dialog->parentWidget(), &form);
            QVERIFY(dialog->isModal());
            // Noted before the dialog is moved below, as the second one has to open at this same
            // place.
            firstCentre = dialog->frameGeometry().center();
            // Its client area on hers, to the pixel.
            QCOMPARE(dialog->geometry().center(), form.clientArea()->mapToGlobal(QPoint(64, 64)));
            // Leave marks a reused dialog would show again.
            dialog->move(dialog->pos() + QPoint(40, 30));
            dialog->findChild<QLabel*>(QStringLiteral("Label1"))->setText(QStringLiteral("x"));
            // Closes the dialog with its own button, as a user would, and so ends the loop it runs
            // in.
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        QVERIFY(first.isNull()); // destroyed on close
        QVERIFY(form.findChildren<Pverinfo*>().isEmpty());

        // The checks run in a callback; without this flag the test would pass if no second dialog
        // came up.
        bool seen = false;
        chooseFromMenu(form, QStringLiteral("ginfo"), [&] {
            auto* dialog = qobject_cast<Pverinfo*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            seen = true;
            // Closes the dialog at the end of the callback, whether its checks held or not.
            auto closeDialog = qScopeGuard([dialog] { dialog->close(); });
            // The first dialog was moved by (40, 30) and its label overwritten, so the old place
            // and the old text show that this one was built anew.
            QCOMPARE(dialog->frameGeometry().center(), firstCentre);
            QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                     QStringLiteral("ふもりちゃん　'99"));
        });
        QVERIFY(seen);
    }

    // Last: ending the program stops every event loop of the process for good.
    void quitEndsTheLoopWithCodeZero()
    {
        Form1 form(*m_frames);
        showAndWait(form);
        // Started so that the checks at the end can tell stopped timers from ones that were not
        // running in the first place.
        form.startTimers();
        QEventLoop loop;
        // Chosen from inside loop.exec(), so the program ends with a loop running, as it does in
        // use.
        QTimer::singleShot(0, &form, [&] { chooseFromMenu(form, QStringLiteral("gend")); });
        // Returns because ending the application ends the running loops too, and hands back the
        // exit code.
        QCOMPARE(loop.exec(), 0);
        QVERIFY(!form.timers().isActive());
        QVERIFY(!timer(form, "Wake")->isActive());
    }
};

// Runs the tests in the order they are declared, which is what keeps the quitting one last. New
// tests go before it.
QTEST_MAIN(Form1Test)
#include "Form1_test.moc"
