// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>

class QApplication;

namespace fumori {

// Builds the application object with her scale bounded: the toolkit's scale
// settings are made whole factors of at least 1 before it reads them, and
// where her window of side logical pixels would not fit the primary screen
// at the scale that gives, the application is built once more, at the
// largest scale that fits. One line on stderr names what was replaced. argc
// and argv must outlive the application.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv, int side);

// Empty where the primary screen can show her; otherwise what to say (one
// line, without her name) about why not. An X server of 256 colours or
// fewer gives Qt no way to paint at all: her window would stay one blank
// colour.
std::string screenFailure();

} // namespace fumori
