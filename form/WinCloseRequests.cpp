// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/WinCloseRequests.h"

#include <QGuiApplication>

#include <windows.h>

namespace fumori {

WinCloseRequests::WinCloseRequests(void* window, std::function<void()> requested)
    : m_window(window),
      m_requested(std::move(requested))
{
}

bool WinCloseRequests::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result)
{
    if (eventType != "windows_generic_MSG" || !QGuiApplication::modalWindow())
        return false;
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message != WM_CLOSE || static_cast<void*>(msg->hwnd) != m_window)
        return false;
    m_requested();
    // Handled: the window procedure answers 0 and the system does no more.
    if (result)
        *result = 0;
    return true;
}

} // namespace fumori
