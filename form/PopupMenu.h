// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMenu>

#include <array>

namespace fumori {

// The mascot's pop-up menu, "ﾌﾓﾘ", with her commands. Only the left button and a key pressed while it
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
class PopupMenu : public QMenu {
    Q_OBJECT

public:
    // Her commands, each an entry named after its control, top to bottom.
    enum class Entry { gscan, gJAF, gCHR, gWF, gcomi, ginfo, gend };

    // Every entry in its place, the captions in font.
    PopupMenu(const QFont& font, QWidget* parent);

    QAction* entry(Entry which) const { return m_entries.at(static_cast<std::size_t>(which)); }

    // Runs the menu as its key opens it: with the first entry current, so
    // that a screen reader names the menu and that entry, and Return
    // chooses it. Opened by the mouse (exec), no entry is current.
    void execFromKeyboard(const QPoint& at);

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // The X server repeats a held key as a release and a press with one
    // timestamp. The toolkit marks such a press as a repeat only when it
    // finds the press already queued behind the release, which a busy
    // machine defeats; the timestamps say it whatever the timing.
    bool isRepeat(const QKeyEvent* event) const;

    void makeFirstEntryCurrent();

    // A press or release of another button than the left over the menu.
    bool isStrayButton(const QMouseEvent* event) const;

    std::array<QAction*, 7> m_entries{};
    int m_releasedKey = 0;
    quint64 m_releasedAt = 0;
};

} // namespace fumori
