// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/PopupMenu.h"

#include <QApplication>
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
        PopupMenu menu(owner.font(), &owner);
        QAction* entry = menu.entry(PopupMenu::Entry::gscan);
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
};

QTEST_MAIN(PopupMenuTest)
#include "PopupMenu_test.moc"
