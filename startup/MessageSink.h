// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace fumori {

// On Windows, puts one of her lines (without its newline) where the person
// who started her reads it, whole and at once. A Windows program of the GUI
// kind has no console of its own: the line goes to the standard error it
// was given (a file, a pipe), else to the console of the program that
// started her, else into a message box. Elsewhere stderr is always there.
void writeMessageLine(std::string_view line);

} // namespace fumori
