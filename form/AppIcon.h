// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

namespace fumori {

// Her face at every size the artwork has, so a task switcher or a task bar
// picks a picture drawn for its size instead of scaling one up. At 32 pixels
// it is the 16-colour window icon; the others are the desktop theme's sizes.
QIcon appIcon();

} // namespace fumori
