// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once
// The generator's one way to stop: a broken drawing or an unwritable file
// must end the run with a message, never leave half the pictures stale.

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace framegen {

[[noreturn]] inline void fail(const QString& message)
{
    std::fprintf(stderr, "framegen: %s\n", qPrintable(message));
    std::exit(1);
}

} // namespace framegen
