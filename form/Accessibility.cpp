// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/Accessibility.h"

#include "form/Announcer.h"
#include "form/CaptionLabel.h"
#include "form/Form1.h"
#include "form/Hotspot.h"

#include <QAccessibleWidget>
#include <QApplication>

namespace fumori {

namespace {

class HotspotInterface : public QAccessibleWidget {
public:
    explicit HotspotInterface(Hotspot* hotspot) : QAccessibleWidget(hotspot, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<Hotspot*>(widget())->click();
    }
};

// Her window, named after her; its description tells the time and the
// date.
class WindowInterface : public QAccessibleWidget {
public:
    explicit WindowInterface(Form1* form) : QAccessibleWidget(form, QAccessible::Window) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // While her menu is open it has the keyboard. Qt counts her window
        // active all the same, and says so to a screen reader as the
        // keyboard moves to the menu, which then speaks her window in place
        // of the menu's entry.
        if (QApplication::activePopupWidget())
            s.active = false;
        return s;
    }
};

// The speech text: named by what it shows, and off the screen while it
// waits outside her window or has scrolled past it.
class NotificationInterface : public QAccessibleWidget {
public:
    explicit NotificationInterface(CaptionLabel* label) : QAccessibleWidget(label, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.offscreen = !label()->isInsideParent();
        return s;
    }

private:
    CaptionLabel* label() const { return static_cast<CaptionLabel*>(widget()); }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    if (auto* hotspot = qobject_cast<Hotspot*>(object))
        return new HotspotInterface(hotspot);
    if (auto* label = qobject_cast<CaptionLabel*>(object); label && label->isNotification())
        return new NotificationInterface(label);
    // A plain widget would be a nameless filler.
    if (auto* form = qobject_cast<Form1*>(object))
        return new WindowInterface(form);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&interfaceFor);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace fumori
