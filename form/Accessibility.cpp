// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "Accessibility.h"

#include "Form1.h"
#include "Hotspot.h"

#include <QAccessibleWidget>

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

QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    if (auto* hotspot = qobject_cast<Hotspot*>(object))
        return new HotspotInterface(hotspot);
    // A plain widget would be a nameless filler; as a window it takes its title.
    if (auto* form = qobject_cast<Form1*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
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
