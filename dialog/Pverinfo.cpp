// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "dialog/Pverinfo.h"

#include "identity/Identity.h"
#include "qtlayout/BuiltInPicture.h"
#include "qtlayout/Colour.h"
#include "qtlayout/GothicFont.h"
#include "qtlayout/ScreenFit.h"
#include "qtlayout/TwipsRect.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <functional>

namespace fumori {

namespace {

// The dialog's icon, which is none. A null icon alone shows none on Windows
// and macOS, but an X11 window manager draws one of its own choosing for a
// window without an icon, and for a dialog that is hers (openbox takes the
// icon of the window it is transient for, others the desktop entry's). An
// icon of clear pixels is the one way to show nothing there; only the dialog
// carries it, so her window, the program's icon and her taskbar entry keep
// hers.
//
// One icon serves every opening: the toolkit keeps the pixmaps it makes
// from an icon for the window system in its pixmap cache, under the
// pixmap's own key, so a new clear pixmap at each opening left some 1.7 kB
// behind each time. It goes with the application object, before the
// toolkit's pixmap machinery does.
QIcon& clearIcon()
{
    static QIcon icon;
    return icon;
}

QIcon noIcon()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QIcon();
    QIcon& icon = clearIcon();
    if (icon.isNull()) {
        QPixmap clear(kNoIconPixels, kNoIconPixels);
        clear.fill(Qt::transparent);
        icon = QIcon(clear);
        qAddPostRoutine([] { clearIcon() = QIcon(); });
    }
    return icon;
}

} // namespace

Pverinfo::Pverinfo(QWidget* owner, const QRect& ownerArea)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::MSWindowsFixedSizeDialogHint),
      m_banner(new QLabel(this)),
      m_name(new QLabel(QString::fromUtf8(kProgramName), this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("Pverinfo"));
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    // Set even when null: a dialog with none of its own takes its owner's.
    setWindowIcon(noIcon());
    setModal(true);
    setFixedSize(twipsRect(0, 0, kDialogClientWidth, kDialogClientHeight).size());
    setFont(gothicFont(kDialogFont));

    // Unscaled from the top-left, under the name and OK; the banner is a
    // little larger than the client area, so its right and bottom edges are
    // cut off.
    m_banner->setObjectName(QStringLiteral("Banner"));
    m_banner->setPixmap(QPixmap::fromImage(builtInPicture(QStringLiteral(":/banner.bmp"), "bmp")));
    m_banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_banner->setGeometry(rect());
    m_banner->setAccessibleName(QString::fromUtf8(kCharacterName) + QStringLiteral("の絵"));
    m_banner->setAccessibleDescription(QStringLiteral("ピンクの髪に赤いリボン、セーラー服で笑う女の子"));

    m_name->setObjectName(QStringLiteral("Label1"));
    m_name->setGeometry(twipsRect(kNamePlate));
    m_name->setTextFormat(Qt::PlainText);
    m_name->setAlignment(Qt::AlignCenter);
    // The name is wider than its plate: it breaks onto a second line, as a
    // label of this size shows it, instead of being cut at both ends.
    m_name->setWordWrap(true);
    m_name->setFont(gothicFont(kNameFont));
    m_name->setAutoFillBackground(true);
    QPalette plate = m_name->palette();
    plate.setColor(QPalette::Window, qColor(kNamePlateColour));
    plate.setColor(QPalette::WindowText, Qt::black);
    m_name->setPalette(plate);

    m_ok->setObjectName(QStringLiteral("Command1"));
    m_ok->setGeometry(twipsRect(kOkButton));
    m_ok->setDefault(true);
    m_ok->setFocus();
    connect(m_ok, &QPushButton::clicked, this, &Pverinfo::Command1_Click);
    // What it shows, spoken as it opens after its title: a screen reader
    // reads a dialog's texts only when they run to a few words.
    setAccessibleDescription(
        QStringLiteral("%1。%2（画像）：%3")
            .arg(m_name->text(), m_banner->accessibleName(), m_banner->accessibleDescription()));

    if (owner) {
        m_centre = (ownerArea.isNull() ? owner->geometry() : ownerArea).center();
        place();
    }
}

void Pverinfo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_centre && !m_screens)
        m_screens = new ScreenWatch(*windowHandle(), std::bind_front(&Pverinfo::keepOnScreen, this), this);
}

void Pverinfo::keepOnScreen()
{
    // Moved as little as her window is, not back to her centre: she may not
    // have moved yet, or not at all.
    const QRect outer = frameGeometry();
    if (const QPoint to = m_screens->refit(outer); to != outer.topLeft()) {
        m_centre = geometry().center() + (to - outer.topLeft());
        place();
    }
}

void Pverinfo::place()
{
    // Placed by hand: Qt's own centring guesses a title bar for an owner
    // without one, and so opened the dialog well off her centre.
    m_placedFrame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    QRect client(QPoint(), size());
    client.moveCenter(*m_centre);
    const QRect outer = client.marginsAdded(m_placedFrame);
    client.translate(fitOnScreens(outer) - outer.topLeft());
    // The client area's place, whatever frame a window manager adds.
    setGeometry(client);
}

void Pverinfo::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    // A window manager's frame is known only once it has framed the dialog;
    // it must fit on the screen too.
    if (m_centre && windowHandle() && windowHandle()->frameMargins() != m_placedFrame)
        place();
}

void Pverinfo::Command1_Click() { close(); }

} // namespace fumori
