// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace fumori {

// Her name, with a full-width space: the version dialog shows it, and
// taskbars and window lists show it as her window's title.
inline QString programName() { return QStringLiteral("ふもりちゃん　'99"); }

} // namespace fumori
