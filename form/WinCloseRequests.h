// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>

namespace fumori {

// On Windows a close request (the task bar's Close, Alt+F4, taskkill) is a
// WM_CLOSE sent to her window. While a modal dialog is up the toolkit drops
// it as meant for a blocked window; this filter then takes it and calls
// requested, and at other times, and for every other message, lets the
// toolkit go on.
class WinCloseRequests final : public QAbstractNativeEventFilter {
public:
    // window: her window's HWND.
    WinCloseRequests(void* window, std::function<void()> requested);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void* m_window;
    std::function<void()> m_requested;
};

} // namespace fumori
