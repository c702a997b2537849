// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/Message.h"

#include "identity/Identity.h"

#include <cstdio>

namespace fumori {

std::string messageLine(std::string_view text)
{
    return std::string(kCommandName) + ": " + std::string(text);
}

void say(std::string_view text)
{
    const std::string line = messageLine(text) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

std::string echoed(std::string_view name, std::string_view value)
{
    // A character begins at every byte that does not continue a UTF-8
    // sequence, so no character is cut in two.
    std::size_t characters = 0;
    std::size_t end = 0;
    for (; end < value.size(); ++end) {
        const bool begins = (static_cast<unsigned char>(value[end]) & 0xC0) != 0x80;
        if (begins && characters++ == kEchoedCharacters)
            break;
    }
    const std::string_view shown = value.substr(0, end);
    return std::string(name) + "=\"" + std::string(shown) + (end < value.size() ? "…" : "") + "\"";
}

} // namespace fumori
