// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "Previews.h"

#include "Fail.h"

#include "Announcements.h"
#include "Clock.h"
#include "RecordingServices.h"
#include "Sequencer.h"
#include "Startup.h"
#include "Twips.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>


namespace framegen {

namespace {
constexpr int kFramePixels = 129;
constexpr int kSheetColumns = 5;
constexpr int kSheetMargin = 8;

// The speech text and the clock as the window shows them on 1 August 1999.
const fumori::CivilDate kPreviewDate{1999, 8, 1};
const fumori::TimeOfDay kPreviewTime{12, 34, 0};
constexpr int kSpeechTop = fumori::toPixels(1320);
constexpr int kTimeTop = fumori::toPixels(1680);

const QImage& frameOf(const std::vector<StoredFrame>& frames, std::string_view holder)
{
    for (const StoredFrame& frame : frames)
        if (frame.holder == holder)
            return frame.image;
    fail(QStringLiteral("no frame %1").arg(QString::fromUtf8(holder.data(), static_cast<qsizetype>(holder.size()))));
}

QFont gothic(const char* family, int pixels)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Unhinted, as the program draws the IPA faces.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

struct Tick {
    std::string holder;
    int speechLeft; // pixels; the text stays put after its last move
};

// The countdown's 51 ticks as the sequencer plays them, then one blink
// cycle: the mascot's own rules, noting tick by tick the picture on show and
// where the speech text stands, so the preview cannot drift from them.
std::vector<Tick> countdownTimeline(fumori::RecordingServices& window)
{
    fumori::MascotState state;
    fumori::Form_Load(state, window);
    fumori::gcomi_Click(state, window);
    std::vector<Tick> ticks;
    bool countingDown = true;
    int blinkTicks = 0;
    while (blinkTicks < fumori::kBlinkHalfOpen + 1) {
        fumori::Timer1_Timer(state, window);
        ticks.push_back({fumori::frameName(window.shown),
                         fumori::toPixels(window.lastMove().value_or(fumori::kSpeechStart))});
        if (!countingDown)
            ++blinkTicks;
        countingDown = countingDown && state.mode != fumori::Mode::idle;
    }
    return ticks;
}
} // namespace

QImage contactSheet(const std::vector<StoredFrame>& frames, int scale)
{
    const int cell = kFramePixels * scale;
    const QFont label = gothic("IPAPGothic", 7 * scale);
    const int labelHeight = QFontMetrics(label).height() + 2 * scale;
    const int rows = (static_cast<int>(frames.size()) + kSheetColumns - 1) / kSheetColumns;
    QImage sheet(kSheetMargin + kSheetColumns * (cell + kSheetMargin),
                 kSheetMargin + rows * (cell + labelHeight + kSheetMargin), QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 240));
    QPainter painter(&sheet);
    painter.setFont(label);
    painter.setPen(QColor(32, 32, 48));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int x = kSheetMargin + static_cast<int>(i) % kSheetColumns * (cell + kSheetMargin);
        const int y = kSheetMargin + static_cast<int>(i) / kSheetColumns * (cell + labelHeight + kSheetMargin);
        painter.drawImage(QRect(x, y, cell, cell), frames[i].image);
        painter.drawText(QRect(x, y + cell, cell, labelHeight), Qt::AlignCenter,
                         QString::fromUtf8(frames[i].holder.data(), static_cast<qsizetype>(frames[i].holder.size())));
    }
    return sheet;
}

std::vector<QImage> countdownTicks(const std::vector<StoredFrame>& frames, int scale)
{
    const QFont dateFont = gothic("IPAGothic", fumori::pointsToPixels(12.0f));
    const QFont speechFont = gothic("IPAPGothic", fumori::pointsToPixels(14.25f));
    fumori::RecordingServices preview(19990813u); // a fixed choice of open mouths
    preview.reading = {kPreviewDate, kPreviewTime};
    const std::vector<Tick> timeline = countdownTimeline(preview);
    const QString date = QString::fromStdString(fumori::dateText(kPreviewDate));
    const QString time = QString::fromStdString(fumori::clockText(fumori::formatTimeOfDay(kPreviewTime)));
    const QString speech = QString::fromStdString(preview.lastCaption(fumori::Label::Label3));
    std::vector<QImage> out;
    for (const Tick& tick : timeline) {
        QImage window = frameOf(frames, tick.holder).convertToFormat(QImage::Format_RGB32);
        QPainter painter(&window);
        painter.setFont(dateFont);
        painter.setPen(Qt::white);
        painter.drawText(QPoint(0, QFontMetrics(dateFont).ascent()), date);
        painter.setPen(QColor(128, 128, 255));
        const int timeWidth = QFontMetrics(dateFont).horizontalAdvance(time);
        painter.drawText(QPoint(kFramePixels - timeWidth, kTimeTop + QFontMetrics(dateFont).ascent()), time);
        painter.setFont(speechFont);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(tick.speechLeft, kSpeechTop + QFontMetrics(speechFont).ascent()),
                         speech);
        painter.end();
        out.push_back(window.scaled(window.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    return out;
}

} // namespace framegen
