// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string>

namespace fumori {

// Stands between the toolkit's messages and stderr for the whole run.
//
// Until start-up is done, messages are held back: when no platform can
// start, the toolkit prints half a dozen lines (advice to reinstall among
// them) and aborts, and a library under it may warn on stderr of its own
// before; instead the user reads one line that says what was tried and what
// to do, and the program ends with code 1. A failure found later in
// start-up is said with say(), one line too, and what was held is dropped.
// Once she is up, the held messages and all later ones pass, each text
// once: a warning the toolkit repeats on every paint fills no log.
class MessageGate {
public:
    // failure: what to say if no platform starts, asked only then.
    explicit MessageGate(std::function<std::string()> failure);
    ~MessageGate();
    MessageGate(const MessageGate&) = delete;
    MessageGate& operator=(const MessageGate&) = delete;

    // Start-up went well: let the messages through.
    void started();
};

} // namespace fumori
