// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "PopupMenu.h"

#include <QApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace fumori;

namespace {

// Opens the menu with exec, as the window does, closes it from inside its
// loop with close, and says which native window it had afterwards.
const void* openAndClose(PopupMenu& menu, QPoint at, const std::function<void()>& close)
{
    QTimer::singleShot(0, &menu, [&menu, close] {
        QVERIFY(menu.isVisible());
        close();
    });
    menu.exec(at);
    return menu.windowHandle() ? menu.windowHandle()->handle() : nullptr;
}

class CountingStyle : public QProxyStyle {
public:
    int entriesDrawn = 0;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_MenuItem)
            ++const_cast<CountingStyle*>(this)->entriesDrawn;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// Entries like the mascot's: texts of both widths and separators.
void addEntries(QMenu& menu)
{
    menu.setFont(QFont(QStringLiteral("IPAGothic"), 9));
    menu.addAction(QStringLiteral("ｺﾏﾝﾄﾞ?"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("JAFCON"));
    menu.addAction(QStringLiteral("夏ｺﾐ"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("終了"));
}

// Delivers the window system's events (an opening's exposure) and the
// posted updates: the repaint happens here.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

// What the window shows.
QImage shown(QWidget& window)
{
    settle();
    return window.screen()->grabWindow(window.winId()).toImage();
}

// What the open menu shows with nothing highlighted, then with each entry
// highlighted in turn down and back up, as the keyboard walks it.
QList<QImage> walk(QMenu& menu, QPoint at)
{
    QList<QImage> seen;
    menu.popup(at);
    if (!QTest::qWaitForWindowExposed(&menu))
        return seen;
    seen << shown(menu);
    QList<QAction*> entries;
    for (QAction* action : menu.actions()) {
        if (!action->isSeparator())
            entries << action;
    }
    for (QAction* action : entries) {
        menu.setActiveAction(action);
        seen << shown(menu);
    }
    for (auto action = entries.crbegin(); action != entries.crend(); ++action) {
        menu.setActiveAction(*action);
        seen << shown(menu);
    }
    menu.hide();
    settle();
    return seen;
}

// What may change between two openings of the menu.
const std::function<void(QMenu&)> kChanges[] = {
    [](QMenu&) {},
    [](QMenu& menu) { menu.actions().at(2)->setText(QStringLiteral("ﾜﾝﾌｪｽ")); },
    [](QMenu& menu) { menu.actions().at(3)->setEnabled(false); },
    [](QMenu& menu) {
        QPalette palette = menu.palette();
        palette.setColor(QPalette::Highlight, Qt::darkRed);
        palette.setColor(QPalette::Base, Qt::yellow);
        menu.setPalette(palette);
    },
    [](QMenu& menu) { menu.setFont(QFont(QStringLiteral("IPAGothic"), 12)); },
};

} // namespace

class PopupMenuTest : public QObject {
    Q_OBJECT

private slots:
    void closingKeepsItsNativeWindow_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("close") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("an entry chosen") << 2;
    }

    void closingKeepsItsNativeWindow()
    {
        // A closed top-level window loses its native window, and each new
        // one that had the focus leaves a connection behind on the menu (and
        // on X11 a record in Xlib): whichever way it closes, the menu keeps
        // the one it had.
        QFETCH(int, way);
        QWidget owner;
        owner.resize(129, 129);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        PopupMenu menu(QStringLiteral("menu"), &owner);
        QAction* entry = menu.addAction(QStringLiteral("entry"));
        menu.addAction(QStringLiteral("other"));
        int chosen = 0;
        connect(entry, &QAction::triggered, &menu, [&chosen] { ++chosen; });
        const auto close = [&menu, entry, way] {
            switch (way) {
            case 0:
                menu.close();
                break;
            case 1:
                QTest::keyClick(&menu, Qt::Key_Escape);
                break;
            default:
                menu.setActiveAction(entry);
                QTest::keyClick(&menu, Qt::Key_Return);
                break;
            }
        };
        const QPoint at = owner.mapToGlobal(QPoint(60, 60));
        const void* first = openAndClose(menu, at, close);
        QVERIFY(first);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(openAndClose(menu, at, close), first);
            QVERIFY(!menu.isVisible());
        }
        QCOMPARE(chosen, way == 2 ? 6 : 0);
    }

    void paintsAsTheToolkitDoes_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("unchanged") << 0;
        QTest::newRow("an entry renamed") << 1;
        QTest::newRow("an entry disabled") << 2;
        QTest::newRow("another palette") << 3;
        QTest::newRow("another font") << 4;
    }

    void paintsAsTheToolkitDoes()
    {
        // The menu paints from a picture of itself kept between openings;
        // pixel for pixel it must show what the toolkit's menu paints, in
        // every highlight, walked either way, opened again, and after what
        // can change in between.
        QFETCH(int, change);
        QMenu plain;
        PopupMenu menu(QStringLiteral("menu"), nullptr);
        addEntries(plain);
        addEntries(menu);
        const QPoint at = plain.screen()->availableGeometry().center();
        const QList<QImage> expected = walk(plain, at);
        // Every highlight shows.
        QVERIFY(expected.size() > 2 && !expected[0].isNull() && expected[0] != expected[1]);
        QCOMPARE(walk(menu, at), expected);
        kChanges[change](plain);
        kChanges[change](menu);
        const QList<QImage> changed = walk(plain, at);
        QVERIFY(!changed.isEmpty());
        const QList<QImage> seen = walk(menu, at);
        QCOMPARE(seen.size(), changed.size());
        for (qsizetype i = 0; i < seen.size(); ++i)
            QVERIFY2(seen[i] == changed[i], qPrintable(QStringLiteral("look %1 differs").arg(i)));
        // Grabbed, it paints into the grab, not into its window.
        QCOMPARE(menu.grab().toImage(), plain.grab().toImage());
    }

    void walkingDrawsEachLookOnce()
    {
        // The style lays out and draws an entry's text on every call; an
        // opening and a walk through the menu call it for each look only
        // the first time it is shown.
        CountingStyle style;
        PopupMenu menu(QStringLiteral("menu"), nullptr);
        menu.setStyle(&style);
        addEntries(menu);
        const QPoint at = menu.screen()->availableGeometry().center();
        QVERIFY(!walk(menu, at).isEmpty());
        QVERIFY(style.entriesDrawn > 0);
        style.entriesDrawn = 0;
        QVERIFY(!walk(menu, at).isEmpty());
        QCOMPARE(style.entriesDrawn, 0);
    }
};

QTEST_MAIN(PopupMenuTest)
#include "PopupMenu_test.moc"
