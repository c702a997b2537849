// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/OnceFilter.h"

namespace fumori {

bool OnceFilter::firstTime(const std::string& text)
{
    if (m_seen.size() >= kRemembered)
        return false;
    return m_seen.insert(text).second;
}

} // namespace fumori
