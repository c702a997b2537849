// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QMenu>
#include <QStyleOptionMenuItem>

#include <vector>

namespace fumori {

// The mascot's pop-up menu. Only the left button and a key pressed while it
// is open choose an entry. QMenu on X11 also runs the entry under a right or
// middle release, so a second right-click that lands on the menu (it opens
// above the pointer near the bottom of the screen) would end her; and a key
// held down before it opened (a stuck key the X server keeps repeating)
// would choose the entry under the pointer the moment it appears, so she
// could never show her menu at all. A press of any button outside the menu
// still closes it.
//
// Closing it only hides it. Qt destroys the native window of a closed
// top-level window, and when that window has the focus it forgets it
// without undoing what it hooked onto it: every opening would leave one
// more connection on the menu, and on X11 every new native window one more
// record in Xlib that nothing ever reads back. Kept, the one native window
// serves every opening and her memory stays flat.
//
// It paints from a picture of itself kept between openings: the style lays
// out and draws an entry's text anew on every paint, which made an opening
// and every key press in it dear. An entry is drawn again only when what the
// style would draw it from changes (it is highlighted, say), and the last
// look it had is kept beside the picture, so walking the menu by keyboard
// swaps pictures instead of drawing.
class PopupMenu : public QMenu {
    Q_OBJECT

public:
    PopupMenu(const QString& title, QWidget* parent);

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The X server repeats a held key as a release and a press with one
    // timestamp. The toolkit marks such a press as a repeat only when it
    // finds the press already queued behind the release, which a busy
    // machine defeats; the timestamps say it whatever the timing.
    bool isRepeat(const QKeyEvent* event) const;

    // A press or release of another button than the left over the menu.
    bool isStrayButton(const QMouseEvent* event) const;

    // An entry's look: what it was drawn from, and, for the one it had
    // before, its pixels.
    struct EntryLook {
        QStyleOptionMenuItem shown;
        QStyleOptionMenuItem spare;
        QImage sparePixels;
    };

    // The window's buffer, where it is an image.
    QImage* storeImage() const;
    // Brings the picture up to date where region shows, in store's format
    // and ratio; false where the menu is one it cannot paint (scrolled,
    // torn off or holding widgets).
    bool updatePicture(const QImage& store, const QRegion& region);
    // Draws region of the picture as the menu paints itself.
    void draw(const QRegion& region);
    QStyleOptionMenuItem entryOption(QAction* action) const;
    QStyleOptionMenuItem panelOption() const;

    QImage m_picture;
    QStyleOptionMenuItem m_panel; // what the picture's panel and frame were drawn from
    const QStyle* m_pictureStyle = nullptr;
    std::vector<EntryLook> m_entries;

    int m_releasedKey = 0;
    quint64 m_releasedAt = 0;
};

} // namespace fumori
