// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Identity.h"

#include <QString>

namespace fumori {

inline QString programName() { return QString::fromUtf8(kProgramName); }

} // namespace fumori
