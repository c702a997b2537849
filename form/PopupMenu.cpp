// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "PopupMenu.h"

#include "PixelRows.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QWidgetAction>

#include <cmath>
#include <utility>

namespace fumori {

namespace {

bool samePalette(const QPalette& a, const QPalette& b)
{
    return a.currentColorGroup() == b.currentColorGroup() && (a.isCopyOf(b) || a == b);
}

// Whether the style draws the same from both: every field it reads.
bool sameLook(const QStyleOptionMenuItem& a, const QStyleOptionMenuItem& b)
{
    return a.state == b.state && a.direction == b.direction && a.rect == b.rect && a.menuRect == b.menuRect
        && a.menuItemType == b.menuItemType && a.checkType == b.checkType && a.checked == b.checked
        && a.menuHasCheckableItems == b.menuHasCheckableItems && a.maxIconWidth == b.maxIconWidth
        && a.reservedShortcutWidth == b.reservedShortcutWidth && a.text == b.text
        && a.icon.cacheKey() == b.icon.cacheKey() && a.font == b.font && a.fontMetrics == b.fontMetrics
        && samePalette(a.palette, b.palette);
}

} // namespace

PopupMenu::PopupMenu(const QString& title, QWidget* parent) : QMenu(title, parent)
{
    // The picture covers all of it, background included.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    // The keys that run the current entry; a held arrow key still walks.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        if (isRepeat(event))
            return event->accept();
        break;
    default:
        break;
    }
    QMenu::keyPressEvent(event);
}

QStyleOptionMenuItem PopupMenu::entryOption(QAction* action) const
{
    QStyleOptionMenuItem option;
    initStyleOption(&option, action);
    option.rect = actionGeometry(action);
    option.font.setResolveMask(QFont::AllPropertiesResolved);
    return option;
}

QStyleOptionMenuItem PopupMenu::panelOption() const
{
    QStyleOptionMenuItem option;
    option.initFrom(this);
    option.state = QStyle::State_None;
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    option.maxIconWidth = 0;
    option.reservedShortcutWidth = 0;
    return option;
}

QImage* PopupMenu::storeImage() const
{
    QBackingStore* store = isWindow() ? backingStore() : nullptr;
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    // Copied a row at a time, the pixels must be whole bytes.
    QImage* image = static_cast<QImage*>(device);
    return image->depth() % 8 == 0 ? image : nullptr;
}

void PopupMenu::paintEvent(QPaintEvent* event)
{
    // Drawn elsewhere than into its window (grabbed, rendered), it paints
    // as the toolkit does.
    QImage* store = storeImage();
    QPoint offset;
    if (redirected(&offset) != store || !offset.isNull() || sharedPainter())
        store = nullptr;
    if (!store || !updatePicture(*store, event->region())) {
        // The background the toolkit fills under a window that is not opaque.
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& part : event->region())
            painter.fillRect(part, palette().brush(QPalette::Window));
        painter.end();
        QMenu::paintEvent(event);
        return;
    }
    const qreal ratio = m_picture.devicePixelRatio();
    if (ratio != std::floor(ratio)) {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, m_picture);
        return;
    }
    // Straight into the window's buffer: the picture has its format and
    // ratio, so a painter would only copy it, at the price of setting itself up.
    const int r = int(ratio);
    for (const QRect& part : event->region()) {
        const QRect pixels = QRect(part.topLeft() * r, part.size() * r) & store->rect() & m_picture.rect();
        copyPixels(*store, pixels.topLeft(), m_picture, pixels);
    }
}

bool PopupMenu::updatePicture(const QImage& store, const QRegion& region)
{
    // Torn off, it paints a handle above its entries.
    if (isTearOffEnabled())
        return false;
    const QList<QAction*> entries = actions();
    const qreal ratio = store.devicePixelRatio();
    const QSize pixels(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    const QStyleOptionMenuItem panel = panelOption();
    bool afresh = m_picture.size() != pixels || m_picture.format() != store.format()
        || m_picture.devicePixelRatio() != ratio || m_pictureStyle != style()
        || m_entries.size() != size_t(entries.size()) || panel.rect != m_panel.rect
        || panel.direction != m_panel.direction || panel.fontMetrics != m_panel.fontMetrics
        || !samePalette(panel.palette, m_panel.palette);
    for (qsizetype i = 0; !afresh && i < entries.size(); ++i)
        afresh = actionGeometry(entries[i]) != m_entries[size_t(i)].shown.rect;
    if (afresh) {
        // Scrolled (taller than the screen) or holding widgets, the menu
        // paints more than its entries.
        if (height() < sizeHint().height())
            return false;
        for (QAction* action : entries) {
            if (qobject_cast<QWidgetAction*>(action))
                return false;
        }
        m_picture = QImage(pixels, store.format());
        m_picture.setDevicePixelRatio(ratio);
        // The style sizes the entries' text in points, which the picture
        // must turn into the pixels the screen would.
        m_picture.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        m_picture.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
        m_panel = panel;
        m_pictureStyle = style();
        m_entries.assign(size_t(entries.size()), {});
        for (qsizetype i = 0; i < entries.size(); ++i)
            m_entries[size_t(i)].shown = entryOption(entries[i]);
        draw(rect());
        return true;
    }
    // An entry's edges fall on pixel edges only at a whole ratio; else its
    // pixels are not its own to keep.
    const bool whole = ratio == std::floor(ratio);
    QRegion stale;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        EntryLook& look = m_entries[size_t(i)];
        if (!region.intersects(look.shown.rect))
            continue;
        QStyleOptionMenuItem option = entryOption(entries[i]);
        if (sameLook(option, look.shown))
            continue;
        const QRect inPixels(option.rect.topLeft() * int(ratio), option.rect.size() * int(ratio));
        if (!whole || option.rect.isEmpty()) {
            stale += option.rect;
        } else if (!look.sparePixels.isNull() && sameLook(option, look.spare)) {
            swapPixels(m_picture, inPixels.topLeft(), look.sparePixels);
        } else {
            if (look.sparePixels.size() != inPixels.size())
                look.sparePixels = QImage(inPixels.size(), m_picture.format());
            copyPixels(look.sparePixels, {}, m_picture, inPixels);
            stale += option.rect;
        }
        look.spare = std::exchange(look.shown, std::move(option));
    }
    if (!stale.isEmpty())
        draw(stale);
    return true;
}

void PopupMenu::draw(const QRegion& region)
{
    // As the toolkit paints the menu on screen: the window's background, then
    // the panel, the entries, the frame and what is left, each clipped to its
    // part and all to region.
    QPainter painter(&m_picture);
    painter.setPen(QPen(palette().brush(foregroundRole()), 1));
    painter.setBackground(palette().brush(backgroundRole()));
    QFont whole = font();
    whole.setResolveMask(QFont::AllPropertiesResolved);
    painter.setFont(whole);
    painter.setLayoutDirection(layoutDirection());
    painter.setClipRegion(region);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), palette().brush(QPalette::Window));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    QStyleOptionMenuItem menu = panelOption();
    style()->drawPrimitive(QStyle::PE_PanelMenu, &menu, &painter, this);
    QRegion emptyArea(rect());
    const QRect bounds = region.boundingRect();
    for (QAction* action : actions()) {
        const QRect entry = actionGeometry(action);
        if (!bounds.intersects(entry))
            continue;
        emptyArea -= entry;
        painter.setClipRegion(region & entry);
        const QStyleOptionMenuItem option = entryOption(action);
        style()->drawControl(QStyle::CE_MenuItem, &option, &painter, this);
    }
    if (const int fw = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this)) {
        QRegion border;
        border += QRect(0, 0, fw, height());
        border += QRect(width() - fw, 0, fw, height());
        border += QRect(0, 0, width(), fw);
        border += QRect(0, height() - fw, width(), fw);
        painter.setClipRegion(region & border);
        emptyArea -= border;
        QStyleOptionFrame frame;
        frame.rect = rect();
        frame.palette = palette();
        frame.state = QStyle::State_None;
        frame.lineWidth = style()->pixelMetric(QStyle::PM_MenuPanelWidth, &frame, this);
        frame.midLineWidth = 0;
        style()->drawPrimitive(QStyle::PE_FrameMenu, &frame, &painter, this);
    }
    painter.setClipRegion(region & emptyArea);
    menu.state = QStyle::State_None;
    menu.menuItemType = QStyleOptionMenuItem::EmptyArea;
    menu.checkType = QStyleOptionMenuItem::NotCheckable;
    menu.rect = rect();
    menu.menuRect = rect();
    style()->drawControl(QStyle::CE_MenuEmptyArea, &menu, &painter, this);
}

} // namespace fumori
