// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>
#include <memory>

class QWindow;

namespace fumori {

// The window system's request to close her window ends her whatever is
// open, but while a modal dialog blocks her window the toolkit drops the
// request unseen. Where the program can read the request itself (X11,
// Windows), a native event filter hands it to requested while a modal window
// is up, and leaves it to the toolkit's own close otherwise. Elsewhere, and
// on the offscreen platform, this is nullptr, the portable fallback: the
// toolkit's close is all she is told of.
std::unique_ptr<QAbstractNativeEventFilter> watchCloseRequests(const QWindow& window,
                                                               std::function<void()> requested);

// Her window destroyed by another program, which X11 lets any client do:
// destroyed is called, and she has no window left to go on with. Where no
// other program can destroy her window, or the program cannot tell, this is
// nullptr.
std::unique_ptr<QAbstractNativeEventFilter> watchWindowDestroyed(const QWindow& window,
                                                                 std::function<void()> destroyed);

} // namespace fumori
