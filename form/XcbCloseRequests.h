// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>
#include <memory>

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
    static std::unique_ptr<XcbCloseRequests> create(const QWindow& window, std::function<void()> requested);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::uint32_t m_window;
    Atoms m_atoms;
    std::function<void()> m_requested;
};

} // namespace fumori
