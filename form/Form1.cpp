// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/Form1.h"

#include "clock/FormTimers.h"
#include "dialog/Pverinfo.h"
#include "form/Announcer.h"
#include "form/AppIcon.h"
#include "form/CaptionLabel.h"
#include "form/ClientArea.h"
#include "form/CloseRequests.h"
#include "form/Hotspot.h"
#include "form/PopupMenu.h"
#include "identity/Identity.h"
#include "logic/Announcements.h"
#include "logic/ClockText.h"
#include "logic/Drag.h"
#include "logic/Layout.h"
#include "logic/Sequencer.h"
#include "logic/Startup.h"
#include "logic/SulkSpot.h"
#include "qtlayout/Colour.h"
#include "qtlayout/GothicFont.h"
#include "qtlayout/ScreenFit.h"
#include "qtlayout/TwipsRect.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

namespace fumori {

namespace {

// A text of the layout table over the picture.
CaptionLabel* textLabel(const QString& name, const TextLayout& text, QWidget* client,
                        CaptionLabel::Presence presence = CaptionLabel::Presence::Label)
{
    return new CaptionLabel(name, twipsRect(text.design), text.anchor, qColor(text.colour),
                            gothicFont(text.font), client, rightInsetPixels(text), presence);
}

// What her picture shows, as a sighted user sees it at a glance.
QString looks(Appearance a)
{
    switch (a) {
    case Appearance::Calm:
        break;
    case Appearance::Searching:
        return QStringLiteral("目をぐるぐる回して検索中です");
    case Appearance::Speaking:
        return QStringLiteral("お話ししています");
    case Appearance::Sulking:
        return QStringLiteral("ふくれっ面をしています");
    }
    return QStringLiteral("ピンクの髪に赤いリボン、セーラー服でほほえんでいます");
}

TwipPoint twipPoint(QPointF pixels)
{
    return {toTwips(static_cast<float>(pixels.x())), toTwips(static_cast<float>(pixels.y()))};
}

} // namespace

Form1::Form1(const FrameStore& frames, DragStyle drag, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_client(new ClientArea(frames, twipsRect(kFrameWidth, kFrameWidth, kClientSize, kClientSize), this)),
      m_date(textLabel(QStringLiteral("Label1"), kDateText, m_client)),
      m_time(textLabel(QStringLiteral("Label2"), kTimeText, m_client)),
      m_speech(
          textLabel(QStringLiteral("Label3"), kSpeechText, m_client, CaptionLabel::Presence::Notification)),
      m_sulkSpot(new Hotspot(QStringLiteral("Image6"), twipsRect(kSulkSpot), m_client)),
      m_announcer(new Announcer(m_client)),
      m_menu(new PopupMenu(gothicFont(kFormFont), this)),
      m_timers(new FormTimers(m_state, *this, this)),
      m_services(m_client, {m_date, m_time, m_speech}, m_timers->localClock()),
      m_dragStyle(drag)
{
    setObjectName(QStringLiteral("Form1"));
    // No title bar shows it, but taskbars and window lists do.
    setWindowTitle(QString::fromUtf8(kProgramName));
    // And screen readers name her window so: Qt 6.11 no longer takes a
    // window's accessible name from its title.
    setAccessibleName(windowTitle());
    setFont(gothicFont(kFormFont));
    // Right presses are ours (they open the menu); no context-menu event.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The frame and the client area cover all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(twipsRect(0, 0, kWindowSize, kWindowSize).size());
    const QScreen* screen = QGuiApplication::primaryScreen();
    move(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()).topLeft());

    connect(m_sulkSpot, &Hotspot::clicked, this, &Form1::Image6_Click);
    m_sulkSpot->setAccessibleName(QStringLiteral("ふくれっ面"));
    // The keyboard starts on her window, which Tab passes to the hotspot and
    // back: given to the hotspot, the focus would first name a button where
    // a screen reader should name her.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    connect(m_client, &ClientArea::pressed, this, &Form1::Form_MouseDown);
    connect(m_client, &ClientArea::released, this, [this](Qt::MouseButton button, QPointF globalPointer) {
        // From the global position: once the pointer has crossed onto a
        // monitor of another scale, the event's local position is still
        // scaled by the window's monitor and would drop her far from the
        // pointer.
        Form_Mouseup(button, globalPointer - QPointF(pos() + m_client->pos()));
    });
    // Each entry of the menu runs the handler of its name.
    using Entry = PopupMenu::Entry;
    connect(m_menu->entry(Entry::gscan), &QAction::triggered, this, &Form1::gscan_Click);
    connect(m_menu->entry(Entry::gJAF), &QAction::triggered, this, &Form1::gJAF_Click);
    connect(m_menu->entry(Entry::gCHR), &QAction::triggered, this, &Form1::gCHR_Click);
    connect(m_menu->entry(Entry::gWF), &QAction::triggered, this, &Form1::gWF_Click);
    connect(m_menu->entry(Entry::gcomi), &QAction::triggered, this, &Form1::gcomi_Click);
    connect(m_menu->entry(Entry::ginfo), &QAction::triggered, this, &Form1::ginfo_Click);
    connect(m_menu->entry(Entry::gend), &QAction::triggered, this, &Form1::gend_Click);
    connect(m_client, &ClientArea::appearanceChanged, this, [this](Appearance now) {
        describe();
        // The start of her search and of her sulk are news to tell at
        // once; her speech tells itself, and her calm is the rest between.
        if (now == Appearance::Searching || now == Appearance::Sulking)
            m_announcer->announce(looks(now));
    });
    Form_Load(m_state, m_services);
    describe();
}

Form1::~Form1() = default;

void Form1::startTimers() { m_timers->start(); }

QWidget* Form1::clientArea() const { return m_client; }

Frame Form1::currentFrame() const { return m_client->frame(); }

void Form1::paintEvent(QPaintEvent*)
{
    // Only the frame: the client area paints the rest. Its colour is the
    // one a plain frame is drawn in, black unless the desktop says other.
    QPainter painter(this);
    const QColor frame = palette().color(QPalette::WindowText);
    for (const QRect& strip : QRegion(rect()).subtracted(m_client->geometry()))
        painter.fillRect(strip, frame);
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    // The keyboard's way to the menu, as in every desktop program. With no
    // pointer to open it at, it opens over her.
    if (event->key() == Qt::Key_Menu
        || event->keyCombination() == QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)) {
        event->accept();
        m_dragArmed = false;
        m_menu->execFromKeyboard(mapToGlobal(rect().center()));
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Her place at start stands; from then on, whatever the screens do, all
    // of her stays on one of them, or her menu could not be reached.
    if (!m_screens)
        m_screens = new ScreenWatch(*windowHandle(), std::bind_front(&Form1::keepOnScreen, this), this);
    // Her window closed, she ends, with the dialog if it is open: the close
    // goes through the event loop, not from inside the platform's event.
    if (!m_closeRequests)
        m_closeRequests = watchCloseRequests(*windowHandle(), [this] {
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        });
    // Her window destroyed by another program leaves her nothing to show or
    // to be closed by: she ends at once, with code 1, as when the X server
    // goes away.
    if (!m_destroyWatch)
        m_destroyWatch = watchWindowDestroyed(*windowHandle(), [this] {
            m_timers->stop();
            emit windowDestroyed();
            QCoreApplication::exit(1);
        });
    // Her icon goes to the window system once she is up: its eight sizes,
    // decoded and handed over as the window is made, held her first picture
    // back by some milliseconds, and a task bar takes an icon set later as
    // readily.
    if (!testAttribute(Qt::WA_SetWindowIcon))
        QTimer::singleShot(0, this, [this] { setWindowIcon(appIcon()); });
}

void Form1::keepOnScreen()
{
    QWindow* window = windowHandle();
    if (!window || !window->isVisible())
        return;
    // Moved onto a monitor of another scale, the X11 window keeps its device
    // size, so she would show at half or double her size: the native window
    // takes her logical size at the new scale, about her centre. Grown from
    // her corner across two monitors, her centre could pass onto the other
    // one, which would shrink her again, and so on without end.
    QRect area = window->geometry();
    if (area.size() != minimumSize()) {
        const QPoint centre = area.center();
        area.setSize(minimumSize());
        area.moveCenter(centre);
        // Rounded to a half pixel at the new scale, the centre must still be
        // on the monitor that chose that scale.
        const QRect monitor = window->screen()->geometry();
        area.translate(std::clamp(centre.x(), monitor.left(), monitor.right()) - centre.x(),
                       std::clamp(centre.y(), monitor.top(), monitor.bottom()) - centre.y());
    }
    area.moveTopLeft(m_screens->refit(area));
    if (area != window->geometry())
        window->setGeometry(area);
}

void Form1::Form_MouseDown(Qt::MouseButton button, QPointF pointer, QPointF globalPointer)
{
    switch (button) {
    case Qt::LeftButton:
        if (m_dragStyle == DragStyle::SystemMove && windowHandle() && windowHandle()->startSystemMove()) {
            // The compositor follows the pointer itself, and may swallow the release.
            m_dragArmed = false;
            break;
        }
        Form_MouseDown_Left(m_state, twipPoint(pos()), twipPoint(pointer));
        m_dragArmed = true;
        break;
    case Qt::RightButton:
        // The menu runs its own loop; the timers keep ticking meanwhile.
        m_dragArmed = false;
        m_menu->exec(globalPointer.toPoint());
        break;
    default:
        break;
    }
}

void Form1::Form_Mouseup(Qt::MouseButton button, QPointF pointer)
{
    if (button != Qt::LeftButton || !std::exchange(m_dragArmed, false))
        return;
    // The window jumps once, by exactly the pointer's travel since the
    // press, wherever that puts her, as long as some of her is on a screen.
    const TwipPoint to = Form_Mouseup_Left(m_state, twipPoint(pointer));
    move(placeOnScreens(QRect(QPoint(toPixels(to.x), toPixels(to.y)), size())));
}

void Form1::Timer1_Timer() { fumori::Timer1_Timer(m_state, m_services); }

void Form1::Timer2_Timer()
{
    fumori::Timer2_Timer(m_services);
    describe();
}

void Form1::describe()
{
    // What a screen reader says after her name as her window takes the
    // focus: how she looks, then the time and the date as shown. Her looks
    // change with her search, her speech and her sulk, not with a blink;
    // most clock readings leave both texts as they were.
    const QString appearance = looks(appearanceOf(m_client->frame()));
    const QString description =
        appearance + QStringLiteral("。") + m_time->text() + QLatin1Char(' ') + m_date->text();
    if (description != accessibleDescription())
        setAccessibleDescription(description);
    // The sulk spot, which keeps the focus as it is pressed, tells them too.
    if (appearance != m_sulkSpot->accessibleDescription())
        m_sulkSpot->setAccessibleDescription(appearance);
    announceClockOnce();
}

void Form1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !std::exchange(m_cameUp, true))
        announceClockOnce();
}

void Form1::announceClockOnce()
{
    // A screen reader speaks her window's description, the time and the
    // date, after her name as it comes up; Orca 48 and later skip it when
    // her window is the focus already, as it is when she comes up, and say
    // her name alone. Qt 6.8 and later can announce them on their own;
    // Orca 43, with Qt 6.4, speaks the description there.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!m_cameUp || m_clockAnnounced || m_time->text().isEmpty())
        return;
    m_clockAnnounced = true;
    QAccessibleAnnouncementEvent announcement(this, accessibleDescription());
    QAccessible::updateAccessibility(&announcement);
#endif
}

void Form1::betweenTicks(void (*handler)(MascotState&, WindowServices&))
{
    m_timers->catchUp();
    handler(m_state, m_services);
    m_timers->rearm();
}

void Form1::Image6_Click() { betweenTicks(fumori::Image6_Click); }

void Form1::gscan_Click() { betweenTicks(fumori::gscan_Click); }
void Form1::gJAF_Click() { betweenTicks(fumori::gJAF_Click); }
void Form1::gCHR_Click() { betweenTicks(fumori::gCHR_Click); }
void Form1::gWF_Click() { betweenTicks(fumori::gWF_Click); }
void Form1::gcomi_Click() { betweenTicks(fumori::gcomi_Click); }

void Form1::ginfo_Click()
{
    m_dragArmed = false;
    Pverinfo dialog(this, QRect(mapToGlobal(m_client->pos()), m_client->size()));
    dialog.exec();
}

void Form1::gend_Click()
{
    // At once: no tick may run after the choice, and the code is 0 even
    // though the menu's own loop is still on the stack.
    m_timers->stop();
    QCoreApplication::exit(0);
}

} // namespace fumori
