// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "Accessibility.h"

#include "CaptionLabel.h"
#include "Form1.h"
#include "FrameStore.h"
#include "Hotspot.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenu>
#include <QTest>

#include <optional>

using namespace fumori;

namespace {

QAccessibleInterface* interfaceOf(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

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

    void windowIsNamedAfterHer()
    {
        Form1 form(*m_frames);
        QAccessibleInterface* window = interfaceOf(&form);
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("ふもりちゃん　'99"));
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

    void hotspotIsAButtonWhosePressIsAClick()
    {
        Form1 form(*m_frames);
        form.Timer1_Timer(); // Image4(0)
        const MascotState before = form.state();
        QAccessibleInterface* button = interfaceOf(form.findChild<Hotspot*>(QStringLiteral("Image6")));
        QVERIFY(button);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("ふくれっ面"));
        QAccessibleActionInterface* actions = button->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form.currentFrame(), Image5);
        QCOMPARE(form.state().count, before.count); // the sequence is untouched
        // Nothing else is a press.
        form.Timer1_Timer();
        const Frame after = form.currentFrame();
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(form.currentFrame(), after);
    }

    void textsAreNamedByWhatTheyShow()
    {
        Form1 form(*m_frames);
        form.Timer2_Timer();
        form.gcomi_Click();
        for (const char* name : {"Label1", "Label2", "Label3"}) {
            const auto* label = form.findChild<CaptionLabel*>(QString::fromLatin1(name));
            QAccessibleInterface* text = interfaceOf(const_cast<CaptionLabel*>(label));
            QVERIFY(text);
            QCOMPARE(text->role(), QAccessible::StaticText);
            QVERIFY(!label->text().isEmpty());
            QCOMPARE(text->text(QAccessible::Name), label->text());
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "Accessibility_test.moc"
