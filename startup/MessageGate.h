// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string>

namespace fumori {

// Stands between the toolkit's messages and stderr for the whole run.
//
// While the platform starts, messages are held back: when no platform can
// start, the toolkit prints half a dozen lines (advice to reinstall among
// them) and aborts; instead the user reads one line that says what was tried
// and what to do, and the program ends with code 1. Once the platform is up,
// the held messages and all later ones pass, each text once: a warning the
// toolkit repeats on every paint fills no log.
class MessageGate {
public:
    // failure: what to say if no platform starts, asked only then.
    explicit MessageGate(std::function<std::string()> failure);
    ~MessageGate();
    MessageGate(const MessageGate&) = delete;
    MessageGate& operator=(const MessageGate&) = delete;

    // The application object exists: let the messages through.
    void platformStarted();
};

} // namespace fumori
