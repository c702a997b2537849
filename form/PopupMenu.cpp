// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/PopupMenu.h"

#include "form/PressKeys.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace fumori {

namespace {

struct MenuEntry {
    const char* name;
    const char* caption; // nullptr: a separator
    PopupMenu::Entry entry;
};

// The hidden menu, top to bottom.
constexpr MenuEntry kMenu[] = {
    {"gscan", "ｺﾏﾝﾄﾞ?", PopupMenu::Entry::gscan},
    {"gblank3", nullptr, {}},
    {"gJAF", "JAFCON", PopupMenu::Entry::gJAF},
    {"gCHR", "ｷｬﾗｼｮｰ", PopupMenu::Entry::gCHR},
    {"gWF", "ﾜﾝﾌｪｽ", PopupMenu::Entry::gWF},
    {"gcomi", "夏ｺﾐ", PopupMenu::Entry::gcomi},
    {"gblank2", nullptr, {}},
    {"ginfo", "情報", PopupMenu::Entry::ginfo},
    {"gblank", nullptr, {}},
    {"gend", "終了", PopupMenu::Entry::gend},
};

} // namespace

PopupMenu::PopupMenu(const QFont& font, QWidget* parent) : QMenu(QStringLiteral("ﾌﾓﾘ"), parent)
{
    setObjectName(QStringLiteral("gfumori"));
    // A pop-up shows no caption, but a screen reader names it as it opens.
    setAccessibleName(title());
    setFont(font);
    for (const MenuEntry& e : kMenu) {
        QAction* action = e.caption ? addAction(QString::fromUtf8(e.caption)) : addSeparator();
        action->setObjectName(QString::fromUtf8(e.name));
        if (e.caption)
            m_entries.at(static_cast<std::size_t>(e.entry)) = action;
    }
}

void PopupMenu::execFromKeyboard(const QPoint& at)
{
    // Once the opening is done: Qt tells a screen reader of her window as
    // active again while the menu opens, which would take the word from an
    // entry made current sooner.
    QMetaObject::invokeMethod(this, &PopupMenu::makeFirstEntryCurrent, Qt::QueuedConnection);
    exec(at);
}

void PopupMenu::makeFirstEntryCurrent()
{
    if (!isVisible())
        return;
    const QList<QAction*> entries = actions();
    const auto first = std::find_if(entries.begin(), entries.end(), [](const QAction* entry) {
        return !entry->isSeparator() && entry->isVisible() && entry->isEnabled();
    });
    if (first != entries.end())
        setActiveAction(*first);
}

void PopupMenu::closeEvent(QCloseEvent* event)
{
    // Refused, the close leaves the native window alone; hidden, the menu
    // ends its loop as a close would.
    event->ignore();
    hide();
}

bool PopupMenu::isStrayButton(const QMouseEvent* event) const
{
    return event->button() != Qt::LeftButton && rect().contains(event->position().toPoint());
}

void PopupMenu::mousePressEvent(QMouseEvent* event)
{
    if (isStrayButton(event))
        return event->accept();
    QMenu::mousePressEvent(event);
}

void PopupMenu::mouseReleaseEvent(QMouseEvent* event)
{
    if (isStrayButton(event))
        return event->accept();
    QMenu::mouseReleaseEvent(event);
}

void PopupMenu::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (isStrayButton(event))
        return event->accept();
    QMenu::mouseDoubleClickEvent(event);
}

bool PopupMenu::isRepeat(const QKeyEvent* event) const
{
    // Events made up by a program (xdotool, tests) may carry no time at all.
    return event->isAutoRepeat()
        || (m_releasedAt != 0 && event->key() == m_releasedKey && event->timestamp() == m_releasedAt);
}

void PopupMenu::keyReleaseEvent(QKeyEvent* event)
{
    m_releasedKey = event->key();
    m_releasedAt = event->timestamp();
    QMenu::keyReleaseEvent(event);
}

void PopupMenu::keyPressEvent(QKeyEvent* event)
{
    // A held key runs no entry; a held arrow key still walks.
    if (isPressKey(event->key()) && isRepeat(event))
        return event->accept();
    QMenu::keyPressEvent(event);
}

} // namespace fumori
