// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

namespace fumori {

// Tells Qt's accessibility how screen readers see the mascot: her window as
// a window named after her; the hotspot as a push button whose press is a
// click; the speech text as a notification, showing only while some of it
// lies inside her window, so that a screen reader speaks it each time it
// comes in; the announcer as a notification too. The other texts are labels, named by what they show. Qt
// keeps the interface it first made for an object, so this runs before any is asked for, but once the
// application exists: a factory installed before it is never asked.
void installAccessibility();

} // namespace fumori
