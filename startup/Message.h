// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace fumori {

// Every line she writes to stderr begins with her command's name, so that a
// log shared with other programs says whose line it is. A line is one line
// and only shows: a control character in it (a newline, an escape sequence
// that would clear or retitle the terminal) or a byte that is not UTF-8 is
// written in a visible form, \n, \e or \x9b, and every other character as it
// is.

// The line (without its newline) that says text.
std::string messageLine(std::string_view text);

// Writes that line and its newline to stderr at once.
void say(std::string_view text);

// A value is echoed whole up to this many characters; past them a line
// would be the value and little else.
constexpr std::size_t kEchoedCharacters = 60;

// "value" as the user can read it back: cut after kEchoedCharacters
// characters (UTF-8) and marked with "…" where it is longer, its control
// characters and stray bytes in their visible form, and \ and " as \\ and
// \" so that the quotes end where the value does.
std::string inQuotes(std::string_view value);

// NAME="value", the value as inQuotes gives it.
std::string echoed(std::string_view name, std::string_view value);

// text with each "{}" in it replaced by the next of values, in turn. Her
// messages are written as one text each, with a place for every value: built
// by joining pieces, a message is kept in the program as the compiler
// chooses, at -O3 as 16-byte pieces stored end to end, where the spelling
// check of the distribution's package checker reads words run together ("a
// wi" and "the X server" as "withe").
std::string filled(std::string_view text, std::initializer_list<std::string_view> values);

// While start-up holds stderr back from what the libraries write there
// directly, her own lines go to this file descriptor instead (2 unless set).
void setMessageDescriptor(int fd);

} // namespace fumori
