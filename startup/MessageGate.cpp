// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "MessageGate.h"

#include "OnceFilter.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace fumori {

namespace {

struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// One gate per process; the toolkit's handler is a plain function.
struct GateState {
    std::mutex lock;
    std::string failure;
    bool started = false;
    std::vector<Held> held;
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
    if (!g.started) {
        // The only fatal message while the platform starts is the toolkit
        // finding no platform that works.
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", g.failure.c_str());
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
        g.held.push_back({type, context.category, text});
        return;
    }
    if (type == QtFatalMsg) {
        // The toolkit aborts after this; its own handler says why.
        guard.unlock();
        g.previous(type, context, text);
        return;
    }
    pass(g, type, context, text);
}

} // namespace

MessageGate::MessageGate(std::string failure)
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
    gate->started = true;
    for (const Held& h : std::exchange(gate->held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, h.category.constData());
        pass(*gate, h.type, context, h.text);
    }
}

} // namespace fumori
