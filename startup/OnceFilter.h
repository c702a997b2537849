// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string>
#include <unordered_set>

namespace fumori {

// Lets each message through once. It remembers a bounded number of texts,
// so memory stays flat over weeks; once that many different ones were seen,
// nothing new passes: a stream of messages that differ in some number is
// still a stream.
class OnceFilter {
public:
    static constexpr std::size_t kRemembered = 256;

    // True the first time text is seen, while there is room to remember it.
    bool firstTime(const std::string& text);

private:
    std::unordered_set<std::string> m_seen;
};

} // namespace fumori
