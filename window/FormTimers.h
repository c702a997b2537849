#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace fumori {

// The mascot window's two timers and nothing else: Timer1 drives the
// animation, Timer2 the clock. Ticks keep arriving while a menu or a modal
// dialog runs its own loop, so the mascot stays alive behind them.
class FormTimers : public QObject {
    Q_OBJECT

public:
    FormTimers(std::function<void()> timer1, std::function<void()> timer2, QObject* parent);

    void start();
    void stop();
    bool isActive() const;

private:
    // Children, so that they are found by name and die with the window.
    QTimer m_timer1{this};
    QTimer m_timer2{this};
};

} // namespace fumori
