// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fumori {

// Every line she writes to stderr begins with her command's name, so that a
// log shared with other programs says whose line it is.

// The line (without its newline) that says text.
std::string messageLine(std::string_view text);

// Writes that line and its newline to stderr at once.
void say(std::string_view text);

// A value is echoed whole up to this many characters; past them a line
// would be the value and little else.
constexpr std::size_t kEchoedCharacters = 60;

// NAME="value", the value cut after kEchoedCharacters characters (UTF-8)
// and marked with "…" where it is longer.
std::string echoed(std::string_view name, std::string_view value);

} // namespace fumori
