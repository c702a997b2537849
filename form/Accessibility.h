// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

namespace fumori {

// Tells Qt's accessibility how screen readers see the mascot: her window as
// a window named by its title, the hotspot as a push button whose press is a
// click. The texts are labels, named by what they show. Qt keeps the
// interface it first made for a widget, so this runs before any is built.
void installAccessibility();

} // namespace fumori
