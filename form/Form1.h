// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "clock/TimedWindow.h"
#include "form/QtWindowServices.h"
#include "logic/Drag.h"
#include "logic/Frame.h"
#include "logic/MascotState.h"

#include <QWidget>

#include <memory>

class QAbstractNativeEventFilter;

namespace fumori {

class Announcer;
class CaptionLabel;
class ClientArea;
class FormTimers;
class FrameStore;
class Hotspot;
class PopupMenu;
class ScreenWatch;

// The mascot window: a square in a thin frame showing one stored picture,
// with the date, the time and the speech text over it. It owns everything that lasts
// from start-up to the end: the state, the texts, the timers and the menu.
// The rules live in the logic; this class forwards events to them.
class Form1 : public QWidget, private TimedWindow {
    Q_OBJECT

public:
    // frames must outlive the window; drag is how the platform it runs on
    // lets a window be moved.
    explicit Form1(const FrameStore& frames, DragStyle drag = DragStyle::JumpOnRelease,
                   QWidget* parent = nullptr);
    ~Form1() override;

    // Starts the animation and the clock; main does this once the window is up.
    void startTimers();

    // The frame the window shows now.
    Frame currentFrame() const;
    const MascotState& mascotState() const { return m_state; }

    // Inside the frame: the picture, the texts and the hotspot.
    QWidget* clientArea() const;

    // For tests that run the window on clocks of their own.
    FormTimers& timers() { return *m_timers; }
    QtWindowServices& services() { return m_services; }

    // The event handlers, named after their control and event; each runs
    // the logic's handler of its name (fumori::Timer1_Timer, ...) on the
    // window's state and services.
    void Timer1_Timer() override;
    void Timer2_Timer() override;
    void Image6_Click();
    void gscan_Click();
    void gJAF_Click();
    void gCHR_Click();
    void gWF_Click();
    void gcomi_Click();
    void ginfo_Click();
    void gend_Click();

signals:
    // Another program destroyed her window; she is ending, with code 1.
    void windowDestroyed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Runs a handler that changes the state between ticks, so the timers
    // first catch up and then sleep for the state it leaves.
    void betweenTicks(void (*handler)(MascotState&, WindowServices&));
    void describe();
    // Once, as she first comes up: the time and the date told to a screen
    // reader on their own, as soon as her window is active and they show.
    void announceClockOnce();
    // After a change of her screen or of the screens: her size at her
    // monitor's scale, and all of her on one screen where the change was
    // under her or left her on none.
    void keepOnScreen();
    // Pointer positions from the client area's top-left.
    void Form_MouseDown(Qt::MouseButton button, QPointF pointer, QPointF globalPointer);
    void Form_Mouseup(Qt::MouseButton button, QPointF pointer);

    MascotState m_state;
    ClientArea* m_client;
    CaptionLabel* m_date;
    CaptionLabel* m_time;
    CaptionLabel* m_speech;
    Hotspot* m_sulkSpot;
    Announcer* m_announcer; // her search and her sulk, for a screen reader
    PopupMenu* m_menu;
    FormTimers* m_timers;
    ScreenWatch* m_screens = nullptr; // from her first showing on
    QtWindowServices m_services;
    // Set by a left press on the client area, spent by the release that
    // completes it: a release with no press of its own (the one that picks a
    // menu item or closes the dialog over the window, or one from a press
    // elsewhere) must not fling the window to stale offsets.
    bool m_dragArmed = false;
    bool m_cameUp = false;         // her window has been active
    bool m_clockAnnounced = false; // announceClockOnce has told them
    // Wayland alone lets no window place itself; there the compositor moves it.
    DragStyle m_dragStyle;
    // What the window system lets her see of a close request the toolkit drops.
    std::unique_ptr<QAbstractNativeEventFilter> m_closeRequests;
    // And of her window destroyed by another program.
    std::unique_ptr<QAbstractNativeEventFilter> m_destroyWatch;
};

} // namespace fumori
