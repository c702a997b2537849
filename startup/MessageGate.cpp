// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/MessageGate.h"

#include "startup/Message.h"
#include "startup/OnceFilter.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace fumori {

namespace {

struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// One gate per process, the toolkit's handler being a plain function; the
// toolkit may send from any of its threads.
struct GateState {
    std::mutex lock;
    std::function<std::string()> failure;
    // Until the platform is up.
    std::optional<std::vector<Held>> held{std::in_place};
    OnceFilter seen;
    QtMessageHandler previous = nullptr;
};

GateState* gate = nullptr;

void pass(GateState& g, QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::string key = std::string(context.category ? context.category : "") + '\n' + text.toStdString();
    if (g.seen.firstTime(key))
        g.previous(type, context, text);
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    GateState& g = *gate;
    std::unique_lock guard(g.lock);
    if (type == QtFatalMsg) {
        if (!g.held) {
            // Its own handler says what went wrong; the toolkit aborts after.
            guard.unlock();
            g.previous(type, context, text);
            return;
        }
        // The only fatal message while the platform starts is the toolkit
        // finding no platform that works. The toolkit aborts as soon as this
        // handler returns, so to end with one line and code 1 the handler
        // ends the process itself; nothing is left to clean up so early.
        say(g.failure());
        std::_Exit(EXIT_FAILURE);
    }
    if (g.held) {
        g.held->push_back({type, context.category, text});
        return;
    }
    pass(g, type, context, text);
}

} // namespace

MessageGate::MessageGate(std::function<std::string()> failure)
{
    gate = new GateState;
    gate->failure = std::move(failure);
    gate->previous = qInstallMessageHandler(handle);
}

MessageGate::~MessageGate()
{
    qInstallMessageHandler(gate->previous);
    delete std::exchange(gate, nullptr);
}

void MessageGate::platformStarted()
{
    std::lock_guard guard(gate->lock);
    const std::vector<Held> held = *std::exchange(gate->held, std::nullopt);
    for (const Held& h : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, h.category.constData());
        pass(*gate, h.type, context, h.text);
    }
}

} // namespace fumori
