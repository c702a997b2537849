// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>
#include <memory>

#include <QPointer>

class QWindow;

namespace fumori {

// On X11 a window manager asks a window to close with a WM_PROTOCOLS client
// message naming WM_DELETE_WINDOW. While a modal window is up, this filter
// takes such a message for her window from the toolkit, which would drop it,
// and calls requested; at other times, and for every other event, it lets
// the toolkit go on.
class XcbCloseRequests final : public QAbstractNativeEventFilter {
public:
    struct Atoms {
        std::uint32_t protocols;    // WM_PROTOCOLS
        std::uint32_t deleteWindow; // WM_DELETE_WINDOW
    };

    XcbCloseRequests(std::uint32_t window, Atoms atoms, std::function<void()> requested);

    // For window on the program's own X connection; nullptr on another
    // platform.
    static std::unique_ptr<QAbstractNativeEventFilter> create(const QWindow& window,
                                                              std::function<void()> requested);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::uint32_t m_window;
    Atoms m_atoms;
    std::function<void()> m_requested;
};

// Any X client may destroy any window, as `xdotool windowclose` does: no
// request reaches her, the window is simply gone, and the toolkit goes on
// with none. This filter sees the server's DestroyNotify for her window and
// calls destroyed, unless the toolkit destroyed it itself (at the end, or
// to make it anew), which leaves window with a native window of another id
// or none: the window watched is whichever native window it has now.
class XcbWindowDestroyed final : public QAbstractNativeEventFilter {
public:
    XcbWindowDestroyed(const QWindow& window, std::function<void()> destroyed);

    // For window on the program's own X connection; nullptr on another
    // platform.
    static std::unique_ptr<QAbstractNativeEventFilter> create(const QWindow& window,
                                                              std::function<void()> destroyed);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<const QWindow> m_window;
    std::function<void()> m_destroyed;
};

} // namespace fumori
