// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/Accessibility.h"

#include "clock/FormTimers.h"
#include "dialog/Pverinfo.h"
#include "form/CaptionLabel.h"
#include "form/Form1.h"
#include "form/FrameStore.h"
#include "form/Hotspot.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDateTime>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

using namespace fumori;

namespace {

const QString kLooksCalm = QStringLiteral("ピンクの髪に赤いリボン、セーラー服でほほえんでいます");
const QString kLooksSearching = QStringLiteral("目をぐるぐる回して検索中です");
const QString kLooksSpeaking = QStringLiteral("お話ししています");
const QString kLooksSulking = QStringLiteral("ふくれっ面をしています");

QAccessibleInterface* interfaceOf(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

CaptionLabel* label(const Form1& form, const char* name)
{
    return form.findChild<CaptionLabel*>(QString::fromLatin1(name));
}

void showAndWait(QWidget& w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// Runs inMenu once her menu has opened and all that the opening posted is
// done, then closes the menu if inMenu left it open.
void onceOpen(Form1& form, const std::function<void(QMenu*)>& inMenu)
{
    QMenu* menu = form.findChild<QMenu*>(QStringLiteral("gfumori"));
    auto* connection = new QMetaObject::Connection;
    *connection = QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, inMenu, connection] {
        QObject::disconnect(*connection);
        delete connection;
        QTimer::singleShot(0, menu, [menu, inMenu] {
            auto closeMenu = qScopeGuard([menu] {
                if (menu->isVisible())
                    menu->close();
            });
            inMenu(menu);
        });
    });
}

// Ticks her until the speech text has come into her window or left it, for
// at most the ticks a countdown takes.
bool tickUntilInside(Form1& form, const CaptionLabel& speech, bool inside)
{
    for (int i = 0; i < 200 && speech.isInsideParent() != inside; ++i)
        form.Timer1_Timer();
    return speech.isInsideParent() == inside;
}

// ｺﾏﾝﾄﾞ? until she picks a search before her answer: one time in ten she
// answers at once, and shows no search at all.
bool startSearch(Form1& form)
{
    for (int i = 0; i < 100; ++i) {
        form.gscan_Click();
        if (form.mascotState().delay > 0)
            return true;
    }
    return false;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::optional<FrameStore> m_frames;

private slots:
    void initTestCase()
    {
        // As the program does it: before any widget has an interface.
        installAccessibility();
        m_frames = FrameStore::load();
    }

    void windowIsNamedAfterHerAndDescribedByTheClock()
    {
        Form1 form(*m_frames);
        QDateTime wall(QDate(1999, 8, 13), QTime(9, 59, 58));
        form.timers().localClock().setWallClock([&wall] { return wall.toMSecsSinceEpoch(); });
        form.Timer2_Timer();
        QAccessibleInterface* window = interfaceOf(&form);
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("ふもりちゃん　'99"));
        // Spoken after her name as her window takes the focus: how she
        // looks, then the time and the date.
        QCOMPARE(window->text(QAccessible::Description), kLooksCalm + QStringLiteral("。9:59 8月13日（金）"));
        wall = wall.addSecs(2);
        form.Timer2_Timer();
        QCOMPARE(window->text(QAccessible::Description),
                 kLooksCalm + QStringLiteral("。10:00 8月13日（金）"));
    }

    // Her window's description changes as a sighted user sees her change:
    // to her search after ｺﾏﾝﾄﾞ?, her speech and back to calm, and her sulk
    // (which the sulk spot, keeping the focus, tells too); a blink, or the
    // other frames of the same look, change nothing.
    void describedAsSheLooks()
    {
        Form1 form(*m_frames);
        QAccessibleInterface* window = interfaceOf(&form);
        QAccessibleInterface* spot = interfaceOf(form.findChild<Hotspot*>());
        QVERIFY(window && spot);
        const auto looks = [&] {
            return window->text(QAccessible::Description).section(QStringLiteral("。"), 0, 0);
        };
        QCOMPARE(looks(), kLooksCalm);
        QCOMPARE(spot->text(QAccessible::Description), kLooksCalm);

        // Ticks her, noting each look she changes to and every frame shown.
        QStringList seen;
        QSet<int> frames;
        const auto slot = [](Frame f) { return holderStart(f.holder) + f.index; };
        const auto tick = [&](int ticks) {
            for (int i = 0; i < ticks; ++i) {
                form.Timer1_Timer();
                frames.insert(slot(form.currentFrame()));
                if (seen.isEmpty() || seen.last() != looks())
                    seen.append(looks());
            }
        };
        tick(80);
        QVERIFY2(frames.size() >= 3, "no blink in 80 ticks");
        QCOMPARE(seen, QStringList(kLooksCalm));

        seen.clear();
        frames.clear();
        QVERIFY(startSearch(form));
        tick(400);
        const QStringList answered{kLooksSearching, kLooksSpeaking, kLooksCalm};
        QCOMPARE(seen, answered);
        QVERIFY2(frames.contains(slot(Image2(1))) && frames.contains(slot(Image2(2))),
                 "the search showed only one of its frames");

        form.Image6_Click();
        QCOMPARE(looks(), kLooksSulking);
        QCOMPARE(spot->text(QAccessible::Description), kLooksSulking);
    }

    // The start of her search and of her sulk are told at once, whatever has
    // the focus, as a notification shown anew; a blink tells nothing.
    void searchAndSulkAreAnnounced()
    {
        Form1 form(*m_frames);
        showAndWait(form);
        auto* announcer = form.findChild<QWidget*>(QStringLiteral("Announcer"));
        QVERIFY(announcer);
        QAccessibleInterface* told = interfaceOf(announcer);
        QCOMPARE(told->role(), QAccessible::Notification);
        QVERIFY(told->state().invisible);
        for (int i = 0; i < 80; ++i)
            form.Timer1_Timer();
        QVERIFY2(told->state().invisible, "a blink was announced");
        QVERIFY(startSearch(form));
        form.Timer1_Timer();
        QVERIFY(!told->state().invisible);
        QCOMPARE(told->text(QAccessible::Name), kLooksSearching);
        form.Image6_Click();
        QCOMPARE(told->text(QAccessible::Name), kLooksSulking);
        QCOMPARE(announcer->size(), QSize(1, 1));
    }

    void menuIsNamedByItsCaption()
    {
        Form1 form(*m_frames);
        QAccessibleInterface* menu = interfaceOf(form.findChild<QMenu*>(QStringLiteral("gfumori")));
        QVERIFY(menu);
        QCOMPARE(menu->role(), QAccessible::PopupMenu);
        QCOMPARE(menu->text(QAccessible::Name), QStringLiteral("ﾌﾓﾘ"));
        QCOMPARE(menu->childCount(), 10); // the entries and the separators
    }

    void keyboardOpensTheMenuOnItsFirstEntry_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("current");
        QTest::newRow("Menu key") << 0 << QStringLiteral("gscan");
        QTest::newRow("Shift+F10") << 1 << QStringLiteral("gscan");
        QTest::newRow("Shift+F10 with the sulk spot focused") << 2 << QStringLiteral("gscan");
        QTest::newRow("right-click") << 3 << QString();
    }

    void keyboardOpensTheMenuOnItsFirstEntry()
    {
        QFETCH(int, way);
        QFETCH(QString, current);
        Form1 form(*m_frames);
        showAndWait(form);
        std::optional<QString> seen;
        bool windowActive = true;
        onceOpen(form, [&](QMenu* menu) {
            seen = menu->activeAction() ? menu->activeAction()->objectName() : QString();
            // The menu has the keyboard: her window is not the active one.
            windowActive = interfaceOf(&form)->state().active;
        });
        switch (way) {
        case 0:
            QTest::keyClick(&form, Qt::Key_Menu);
            break;
        case 1:
            QTest::keyClick(&form, Qt::Key_F10, Qt::ShiftModifier);
            break;
        case 2: {
            auto* spot = form.findChild<Hotspot*>(QStringLiteral("Image6"));
            spot->setFocus(Qt::TabFocusReason);
            QTest::keyClick(spot, Qt::Key_F10, Qt::ShiftModifier);
            break;
        }
        default:
            QTest::mousePress(form.clientArea(), Qt::RightButton, {}, QPoint(60, 60));
            break;
        }
        QCOMPARE(seen, std::optional<QString>(current));
        QVERIFY(!windowActive);
    }

    void returnOnAFreshKeyboardMenuChoosesTheFirstEntry()
    {
        Form1 form(*m_frames);
        showAndWait(form);
        onceOpen(form, [](QMenu* menu) { QTest::keyClick(menu, Qt::Key_Return); });
        QTest::keyClick(&form, Qt::Key_Menu);
        QCOMPARE(form.mascotState().mode, Mode::answer); // ｺﾏﾝﾄﾞ?
    }

    void hotspotIsAButtonWhosePressIsAClick()
    {
        Form1 form(*m_frames);
        form.Timer1_Timer(); // Image4(0)
        const MascotState before = form.mascotState();
        QAccessibleInterface* button = interfaceOf(form.findChild<Hotspot*>(QStringLiteral("Image6")));
        QVERIFY(button);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("ふくれっ面"));
        QAccessibleActionInterface* actions = button->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form.currentFrame(), Image5);
        QCOMPARE(form.mascotState().count, before.count); // the sequence is untouched
        // Nothing else is a press.
        form.Timer1_Timer();
        const Frame after = form.currentFrame();
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(form.currentFrame(), after);
    }

    void tabReachesTheHotspotAndBack()
    {
        Form1 form(*m_frames);
        showAndWait(form);
        auto* spot = form.findChild<Hotspot*>(QStringLiteral("Image6"));
        // Her window holds the keyboard first, so a screen reader names her.
        QCOMPARE(QApplication::focusWidget(), &form);
        QTest::keyClick(&form, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), spot);
        QVERIFY(interfaceOf(spot)->state().focused);
        QTest::keyClick(spot, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &form);
        // A click leaves the focus where it was.
        QTest::mouseClick(spot, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), &form);
    }

    void focusLeavesHerPictureAsItWas()
    {
        Form1 form(*m_frames);
        showAndWait(form);
        form.Timer1_Timer(); // Image4(0)
        const QImage unfocused = form.grab().toImage();
        auto* spot = form.findChild<Hotspot*>(QStringLiteral("Image6"));
        spot->setFocus(Qt::TabFocusReason);
        QVERIFY(spot->hasFocus());
        QCOMPARE(form.grab().toImage(), unfocused);
    }

    void keysPressTheHotspot_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<bool>("presses");
        QTest::newRow("Space") << Qt::Key_Space << false << true;
        QTest::newRow("Return") << Qt::Key_Return << false << true;
        QTest::newRow("Enter") << Qt::Key_Enter << false << true;
        QTest::newRow("Space held") << Qt::Key_Space << true << false;
        QTest::newRow("a letter") << Qt::Key_A << false << false;
    }

    void keysPressTheHotspot()
    {
        QFETCH(Qt::Key, key);
        QFETCH(bool, repeat);
        QFETCH(bool, presses);
        Form1 form(*m_frames);
        form.Timer1_Timer(); // Image4(0)
        auto* spot = form.findChild<Hotspot*>(QStringLiteral("Image6"));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
        QCoreApplication::sendEvent(spot, &press);
        QCOMPARE(form.currentFrame() == Image5, presses);
    }

    void speechIsANotificationShowingOnlyInsideHerWindow()
    {
        Form1 form(*m_frames);
        showAndWait(form);
        CaptionLabel& speech = *label(form, "Label3");
        QAccessibleInterface* text = interfaceOf(&speech);
        QVERIFY(text);
        QCOMPARE(text->role(), QAccessible::Notification);

        // Waiting just right of her window, it is off the screen.
        form.gcomi_Click();
        QCOMPARE(text->text(QAccessible::Name), speech.text());
        QVERIFY(text->state().offscreen);
        QVERIFY(tickUntilInside(form, speech, true));
        QVERIFY(!text->state().offscreen);
        QVERIFY(tickUntilInside(form, speech, false));
        QVERIFY(text->state().offscreen);
        // The same words again come in again.
        form.gcomi_Click();
        QVERIFY(text->state().offscreen);
        QVERIFY(tickUntilInside(form, speech, true));
        // Cut short while inside, a new speech goes back out and comes in anew.
        form.gscan_Click();
        QVERIFY(text->state().offscreen);
        QVERIFY(tickUntilInside(form, speech, true));
        QVERIFY(!text->state().offscreen);
    }

    void clockTextsAreLabelsNamedByWhatTheyShow()
    {
        Form1 form(*m_frames);
        form.Timer2_Timer();
        for (const char* name : {"Label1", "Label2"}) {
            CaptionLabel* clock = label(form, name);
            QAccessibleInterface* text = interfaceOf(clock);
            QVERIFY(text);
            QCOMPARE(text->role(), QAccessible::StaticText);
            QVERIFY(!clock->text().isEmpty());
            QCOMPARE(text->text(QAccessible::Name), clock->text());
        }
    }

    void dialogDescribesItsNameAndBanner()
    {
        Pverinfo dialog(nullptr);
        QAccessibleInterface* banner = interfaceOf(dialog.findChild<QLabel*>(QStringLiteral("Banner")));
        QVERIFY(banner);
        QCOMPARE(banner->role(), QAccessible::Graphic);
        QVERIFY(!banner->text(QAccessible::Name).isEmpty());
        QVERIFY(!banner->text(QAccessible::Description).isEmpty());
        // Spoken as it opens, after its title.
        const QString said = interfaceOf(&dialog)->text(QAccessible::Description);
        QVERIFY2(said.startsWith(QStringLiteral("ふもりちゃん　'99")), qPrintable(said));
        QVERIFY2(said.contains(banner->text(QAccessible::Name))
                     && said.contains(banner->text(QAccessible::Description)),
                 qPrintable(said));
        QAccessibleInterface* ok = interfaceOf(dialog.findChild<QPushButton*>(QStringLiteral("Command1")));
        QCOMPARE(ok->role(), QAccessible::Button);
        QCOMPARE(ok->text(QAccessible::Name), QStringLiteral("OK"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "Accessibility_test.moc"
