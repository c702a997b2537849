// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/CloseRequests.h"

#ifdef FUMORI_XCB_CLOSE_REQUESTS
#include "form/XcbCloseRequests.h"
#endif
#ifdef Q_OS_WIN
#include "form/WinCloseRequests.h"
#endif

#include <QGuiApplication>
#include <QWindow>

namespace fumori {

namespace {

// The filter made for this platform, if any, is seeing events once this returns.
std::unique_ptr<QAbstractNativeEventFilter> installed(std::unique_ptr<QAbstractNativeEventFilter> filter)
{
    // A null filter, from a platform that has none, is not registered and goes back to the caller
    // as null.
    if (filter)
        QCoreApplication::instance()->installNativeEventFilter(filter.get());
    // Qt holds only the raw pointer, so the caller's unique_ptr is the sole owner. Destroying the
    // filter also unregisters it, so the caller must keep it for as long as events are to be seen.
    return filter;
}

} // namespace

std::unique_ptr<QAbstractNativeEventFilter> watchCloseRequests(const QWindow& window,
                                                               std::function<void()> requested)
{
    std::unique_ptr<QAbstractNativeEventFilter> filter;
#ifdef FUMORI_XCB_CLOSE_REQUESTS
    filter = XcbCloseRequests::create(window, std::move(requested));
#elif defined(Q_OS_WIN)
    // A Windows build can run on another platform plug-in, such as offscreen, where winId() is no
    // native window handle; the filter then stays null.
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        filter =
            std::make_unique<WinCloseRequests>(reinterpret_cast<void*>(window.winId()), std::move(requested));
#else
    Q_UNUSED(window);
    Q_UNUSED(requested);
#endif
    return installed(std::move(filter));
}

std::unique_ptr<QAbstractNativeEventFilter> watchWindowDestroyed(const QWindow& window,
                                                                 std::function<void()> destroyed)
{
#ifdef FUMORI_XCB_CLOSE_REQUESTS
    return installed(XcbWindowDestroyed::create(window, std::move(destroyed)));
#else
    // Windows comes here too: it has a filter for close requests but none for destruction.
    Q_UNUSED(window);
    Q_UNUSED(destroyed);
    return nullptr;
#endif
}

} // namespace fumori
