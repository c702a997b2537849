// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "Pverinfo.h"

#include "GothicFont.h"
#include "TwipsRect.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace fumori {

namespace {

constexpr Twips kClientWidth = 2955;
constexpr Twips kClientHeight = 1785;

// The dialog's own face, which the button inherits.
constexpr float kFormPoints = 9.0f;
constexpr float kLabel1Points = 9.75f;

// The name's plate: red 255, green 224, blue 192.
constexpr QColor kLabel1Background(255, 224, 192);

} // namespace

Pverinfo::Pverinfo(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_banner(QStringLiteral(":/banner.bmp")),
      m_label1(new QLabel(QStringLiteral("ふもりちゃん　'99"), this)),
      m_command1(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("Pverinfo"));
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    // An explicit empty icon, so the dialog does not borrow its owner's.
    setWindowIcon(QIcon());
    setModal(true);
    setFixedSize(twipsRect(0, 0, kClientWidth, kClientHeight).size());
    setFont(gothicFont(kFormPoints, false));

    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(twipsRect(120, 720, 1215, 375));
    m_label1->setTextFormat(Qt::PlainText);
    m_label1->setAlignment(Qt::AlignCenter);
    // The name is wider than its plate: it breaks onto a second line, as a
    // label of this size shows it, instead of being cut at both ends.
    m_label1->setWordWrap(true);
    m_label1->setFont(gothicFont(kLabel1Points, false));
    m_label1->setAutoFillBackground(true);
    QPalette plate = m_label1->palette();
    plate.setColor(QPalette::Window, kLabel1Background);
    plate.setColor(QPalette::WindowText, Qt::black);
    m_label1->setPalette(plate);

    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(twipsRect(2280, 1320, 495, 255));
    m_command1->setDefault(true);
    m_command1->setFocus();
    connect(m_command1, &QPushButton::clicked, this, &Pverinfo::Command1_Click);
}

void Pverinfo::Command1_Click()
{
    close();
}

void Pverinfo::paintEvent(QPaintEvent*)
{
    // Unscaled from the top-left; the banner is a little larger than the
    // client area, so its right and bottom edges are cut off.
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_banner);
}

} // namespace fumori
