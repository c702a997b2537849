// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/Message.h"

#include "identity/Identity.h"

#include <atomic>
#include <cstdio>

#ifdef _WIN32
#include "startup/MessageSink.h"
#endif

#if __has_include(<unistd.h>)
#include <cerrno>
#include <unistd.h>
#endif

namespace fumori {

namespace {

std::atomic<int> messageDescriptor{2};

constexpr char kHexDigits[] = "0123456789abcdef";

void appendHex(std::string& out, char prefix, unsigned value, int digits)
{
    out += '\\';
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kHexDigits[(value >> shift) & 0xF];
}

bool continues(std::string_view text, std::size_t at)
{
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at text[at] (RFC 3629: no
// overlong form, no surrogate, nothing past U+10FFFF), 0 if there is none,
// and its code point.
std::size_t sequenceAt(std::string_view text, std::size_t at, char32_t& point)
{
    const unsigned lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        least = 0x80;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        least = 0x800;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        least = 0x10000;
        point = lead & 0x07;
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!continues(text, at + i))
            return 0;
        point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return length;
}

// text with its control characters (C0, DEL and C1) and stray bytes in a
// visible form; with quoting, \ and " too.
std::string visible(std::string_view text, bool quoting)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t point = 0;
        const std::size_t length = sequenceAt(text, at, point);
        if (length == 0) {
            appendHex(out, 'x', static_cast<unsigned char>(text[at]), 2);
            ++at;
            continue;
        }
        if (point == '\n')
            out += "\\n";
        else if (point == '\r')
            out += "\\r";
        else if (point == '\t')
            out += "\\t";
        else if (point == 0x1B)
            out += "\\e";
        else if (point < 0x20 || point == 0x7F)
            appendHex(out, 'x', point, 2);
        else if (point >= 0x80 && point <= 0x9F)
            appendHex(out, 'u', point, 4);
        else if (quoting && (point == '\\' || point == '"'))
            out += {'\\', static_cast<char>(point)};
        else
            out.append(text.substr(at, length));
        at += length;
    }
    return out;
}

#ifndef _WIN32
void writeAll(std::string_view bytes)
{
#if __has_include(<unistd.h>)
    const int fd = messageDescriptor.load();
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
#else
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    std::fflush(stderr);
#endif
}
#endif

} // namespace

std::string messageLine(std::string_view text)
{
    return std::string(kCommandName) + ": " + visible(text, false);
}

void say(std::string_view text)
{
    // What the toolkit wrote before this line comes before it.
    std::fflush(stderr);
#ifdef _WIN32
    // A Windows program of the GUI kind may have no stderr at all.
    writeMessageLine(messageLine(text));
#else
    writeAll(messageLine(text) + '\n');
#endif
}

std::string inQuotes(std::string_view value)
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
    return '"' + visible(value.substr(0, end), true) + (end < value.size() ? "…" : "") + '"';
}

std::string echoed(std::string_view name, std::string_view value)
{
    return std::string(name) + '=' + inQuotes(value);
}

std::string filled(std::string_view text, std::initializer_list<std::string_view> values)
{
    std::string out;
    const std::string_view* next = values.begin();
    for (std::size_t place; next != values.end() && (place = text.find("{}")) != std::string_view::npos;
         ++next) {
        out.append(text.substr(0, place)).append(*next);
        text.remove_prefix(place + 2);
    }
    return out.append(text);
}

void setMessageDescriptor(int fd) { messageDescriptor.store(fd); }

} // namespace fumori
