// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/CloseRequests.h"

#ifdef FUMORI_XCB_CLOSE_REQUESTS
#include "form/XcbCloseRequests.h"
#endif

#include <QCoreApplication>

namespace fumori {

std::unique_ptr<QAbstractNativeEventFilter> watchCloseRequests(const QWindow& window,
                                                               std::function<void()> requested)
{
    std::unique_ptr<QAbstractNativeEventFilter> filter;
#ifdef FUMORI_XCB_CLOSE_REQUESTS
    filter = XcbCloseRequests::create(window, std::move(requested));
#else
    Q_UNUSED(window);
    Q_UNUSED(requested);
#endif
    if (filter)
        QCoreApplication::instance()->installNativeEventFilter(filter.get());
    return filter;
}

} // namespace fumori
