// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "startup/PlatformChoice.h"

#include <memory>

class QApplication;

namespace fumori {

// Builds the application object, once, with her scale bounded before the
// toolkit reads it: its scale settings are made whole factors of at least
// 1, and where together they would make her window too large for the X
// screen or Wayland output she opens on (or for X11 at all), they give way
// to the largest scale that fits. One line on stderr names what was
// replaced. Where the screen cannot show her after all (256 colours or
// fewer, or a scale that nothing told was too large before the toolkit
// opened the screen: the screen's own), she says why in one line and gets
// no application.
// session: as the toolkit reads it. argc and argv must outlive the
// application.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv, const SessionEnvironment& session);

} // namespace fumori
