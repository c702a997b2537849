// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/MessageGate.h"

#include "startup/Message.h"
#include "startup/OnceFilter.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

// On Windows the toolkit writes its messages to the debugger, not to
// stderr, and her own lines may go to a console or a box instead.
#if __has_include(<unistd.h>) && !defined(_WIN32)
#include <unistd.h>
#define FUMORI_HOLDS_STDERR 1
#endif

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

// Some libraries under the toolkit write to stderr themselves (the Wayland
// client library's complaint about XDG_RUNTIME_DIR among them): while start-up
// may still fail, whatever reaches file descriptor 2 goes to a file of its
// own, written out once she is up and dropped when she is not, and her own
// lines go to the real stderr meanwhile. Where no such file can be made,
// nothing is held.
class HeldStderr {
public:
    HeldStderr()
    {
#ifdef FUMORI_HOLDS_STDERR
        std::fflush(stderr);
        m_file = std::tmpfile();
        if (!m_file)
            return;
        m_stderr = ::dup(2);
        if (m_stderr < 0 || ::dup2(::fileno(m_file), 2) < 0) {
            drop();
            return;
        }
        setMessageDescriptor(m_stderr);
#endif
    }
    ~HeldStderr() { drop(); }
    HeldStderr(const HeldStderr&) = delete;
    HeldStderr& operator=(const HeldStderr&) = delete;

    // Writes what was held to the real stderr, which stderr is again.
    void release()
    {
#ifdef FUMORI_HOLDS_STDERR
        if (m_stderr < 0)
            return;
        std::fflush(stderr);
        std::rewind(m_file);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;)
            if (::write(m_stderr, buffer, n) < 0)
                break;
        drop();
#endif
    }

private:
    // stderr is the real one again; what was held is forgotten.
    void drop()
    {
#ifdef FUMORI_HOLDS_STDERR
        std::fflush(stderr);
        if (m_stderr >= 0) {
            ::dup2(m_stderr, 2);
            ::close(m_stderr);
            m_stderr = -1;
        }
        setMessageDescriptor(2);
        if (m_file)
            std::fclose(m_file);
        m_file = nullptr;
#endif
    }

    std::FILE* m_file = nullptr;
    int m_stderr = -1;
};

HeldStderr* heldStderr = nullptr;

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
        // The only fatal message during start-up is the toolkit finding no
        // platform that works. The toolkit aborts as soon as this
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
    heldStderr = new HeldStderr;
}

MessageGate::~MessageGate()
{
    delete std::exchange(heldStderr, nullptr);
    qInstallMessageHandler(gate->previous);
    delete std::exchange(gate, nullptr);
}

void MessageGate::started()
{
    std::lock_guard guard(gate->lock);
    heldStderr->release();
    const std::vector<Held> held = *std::exchange(gate->held, std::nullopt);
    for (const Held& h : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, h.category.constData());
        pass(*gate, h.type, context, h.text);
    }
}

} // namespace fumori
