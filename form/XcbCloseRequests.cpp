// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/XcbCloseRequests.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace fumori {

namespace {

// Two filters on the raw X11 events the toolkit receives, each waiting for one kind of event about
// one window and then running a callback. The close filter acts only while a modal window is up
// and keeps the message from the toolkit; the destroy filter acts at any time and lets its event
// through. Both come from a create that returns null where the application has no X11 connection,
// and neither sees an event until it is installed on the application.
std::uint32_t atom(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie)
{
    // Waits for the server's answer. The reply is the caller's to free, and is null on an error,
    // which here reads as no atom.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const std::uint32_t found = reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

xcb_intern_atom_cookie_t ask(xcb_connection_t* c, const char* name)
{
    // The 1 asks only for a name that exists already; for an unknown one the server answers none
    // instead of making it, and create gives up.
    return xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(name)), name);
}

} // namespace

XcbCloseRequests::XcbCloseRequests(std::uint32_t window, Atoms atoms, std::function<void()> requested)
    : m_window(window),
      m_atoms(atoms),
      m_requested(std::move(requested))
{
}

std::unique_ptr<QAbstractNativeEventFilter> XcbCloseRequests::create(const QWindow& window,
                                                                     std::function<void()> requested)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return nullptr;
    // Both asked at once: one round trip. The toolkit has named them already.
    const xcb_intern_atom_cookie_t protocols = ask(c, "WM_PROTOCOLS");
    const xcb_intern_atom_cookie_t deleteWindow = ask(c, "WM_DELETE_WINDOW");
    const Atoms atoms{atom(c, protocols), atom(c, deleteWindow)};
    if (atoms.protocols == XCB_ATOM_NONE || atoms.deleteWindow == XCB_ATOM_NONE)
        return nullptr;
    // The id is taken once, here, and winId() makes the native window if there is none yet. The
    // filter matches this number from then on, so it serves this one native window.
    return std::make_unique<XcbCloseRequests>(static_cast<std::uint32_t>(window.winId()), atoms,
                                              std::move(requested));
}

bool XcbCloseRequests::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !QGuiApplication::modalWindow())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit says the event was sent by a client, as a window manager's is.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    // WM_PROTOCOLS messages carry other requests too, such as WM_TAKE_FOCUS; the first data word
    // says which, and the others go on to the toolkit.
    if (client->window != m_window || client->format != 32 || client->type != m_atoms.protocols
        || client->data.data32[0] != m_atoms.deleteWindow)
        return false;
    m_requested();
    return true;
}

// Keeps the window rather than its id, which is looked up again at each event.
XcbWindowDestroyed::XcbWindowDestroyed(const QWindow& window, std::function<void()> destroyed)
    : m_window(&window),
      m_destroyed(std::move(destroyed))
{
}

std::unique_ptr<QAbstractNativeEventFilter> XcbWindowDestroyed::create(const QWindow& window,
                                                                       std::function<void()> destroyed)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    return std::make_unique<XcbWindowDestroyed>(window, std::move(destroyed));
}

bool XcbWindowDestroyed::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // DestroyNotify is 17; one sent by a client arrives as 128 + 17 = 145, and the mask brings it
    // back to 17.
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    // The window field names the one destroyed; the event field beside it names the one the notice
    // was reported to, which may be a parent.
    const auto* gone = static_cast<const xcb_destroy_notify_event_t*>(message);
    // winId() only where a native window exists: it would make one.
    if (!m_window || !m_window->handle() || gone->window != m_window->winId())
        return false;
    m_destroyed();
    // Not claimed, so the toolkit still handles the event itself.
    return false;
}

} // namespace fumori
