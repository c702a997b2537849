// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace fumori {

// Where the top-left corner of window goes so that all of it lies on one
// screen, moved as little as it takes: on the screen that holds the largest
// part of it (the first of equals), else the one nearest its centre, else,
// with no screen at all, on primary. Along an axis on which that screen is
// smaller than the window, the window's top-left corner is kept on it: her
// date and her menu are reached there.
QPoint fitOnScreen(const QRect& window, const QList<QRect>& screens, const QRect& primary);

} // namespace fumori
