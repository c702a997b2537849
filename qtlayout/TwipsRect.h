// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/Layout.h"

#include <QPoint>
#include <QRect>

namespace fumori {

// A control's place and size, given in twips as the layout was drawn, on the
// pixel grid. Each edge goes through toPixels on its own, so neighbouring
// controls share their edges exactly.
inline QRect twipsRect(Twips left, Twips top, Twips width, Twips height)
{
    return QRect(QPoint(toPixels(left), toPixels(top)),
                 QPoint(toPixels(left + width) - 1, toPixels(top + height) - 1));
}

inline QRect twipsRect(const TwipsBox& box) { return twipsRect(box.left, box.top, box.width, box.height); }

} // namespace fumori
