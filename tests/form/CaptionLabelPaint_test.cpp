// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/CaptionLabel.h"
#include "qtlayout/GothicFont.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

using namespace fumori;

namespace {

// The label's picture over a grey ground, at the given pixel ratio.
QImage rendered(QWidget& w, qreal ratio)
{
    // The image is sized in device pixels: at 1.5 a widget 40 wide gets 60 columns. With the ratio
    // set on the image, render() still works in the widget's own units.
    QImage image(w.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(128, 128, 128));
    // Leaving out DrawWindowBackground keeps the widget's window ground off the image, so the grey
    // shows wherever the label itself paints nothing.
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// True at the first pixel that is not the grey rendered() filled with.
bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(128, 128, 128))
                return true;
    return false;
}

} // namespace

// The caption over the picture is a plain QLabel's text: no ground of its
// own, its colour, its anchored side and inset, at every pixel ratio.
class CaptionLabelPaintTest : public QObject {
    Q_OBJECT

private slots:
    void drawsAsQLabelDoes_data()
    {
        QTest::addColumn<bool>("rightAligned");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("ratio");
        const QFont fixed = gothicFont(kTimeText.font);
        const QFont proportional = gothicFont(kSpeechText.font);
        for (qreal ratio : {1.0, 2.0, 1.5}) {
            // The ratio goes into the row name, so that the nine rows have different names.
            const QByteArray r = QByteArray::number(ratio);
            QTest::newRow("time, right, " + r)
                << true << fixed << QColor(Qt::white) << QStringLiteral("12:34") << ratio;
            QTest::newRow("date, left, " + r)
                << false << fixed << QColor(255, 255, 0) << QStringLiteral("12月31日（金）") << ratio;
            QTest::newRow("speech, left, " + r) << false << proportional << QColor(Qt::black)
                                                << QStringLiteral("「ココは圏外ですぅ☆」") << ratio;
        }
    }

    void drawsAsQLabelDoes()
    {
        QFETCH(bool, rightAligned);
        QFETCH(QFont, font);
        QFETCH(QColor, colour);
        QFETCH(QString, text);
        QFETCH(qreal, ratio);
        // A non-zero inset is tried with the right anchor alone, where it keeps the text 3 pixels
        // off the right edge.
        const int inset = rightAligned ? 3 : 0;
        QWidget parent;
        CaptionLabel caption(QStringLiteral("L"), QRect(20, 10, 10, 16),
                             rightAligned ? CaptionLabel::Anchor::Right : CaptionLabel::Anchor::Left, colour,
                             font, &parent, inset);
        caption.setCaption(QStringLiteral("x"));
        // Replaces an earlier text, so a picture kept from "x" would show as a difference from the
        // reference.
        caption.setCaption(text);

        QLabel reference(text);
        reference.setTextFormat(Qt::PlainText);
        reference.setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        reference.setFont(font);
        reference.setContentsMargins(0, 0, inset, 0);
        QPalette ink = reference.palette();
        ink.setColor(QPalette::WindowText, colour);
        reference.setPalette(ink);
        reference.setAutoFillBackground(false);
        // Takes the caption's size, since images of different sizes compare unequal whatever they
        // show.
        reference.resize(caption.size());

        const QImage mine = rendered(caption, ratio);
        QCOMPARE(mine, rendered(reference, ratio));
        // Two images of plain grey would compare equal as well, so the text must have left a mark.
        QVERIFY(hasInk(mine));
    }
};

QTEST_MAIN(CaptionLabelPaintTest)
#include "CaptionLabelPaint_test.moc"
