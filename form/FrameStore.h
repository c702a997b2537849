// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Frame.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <stdexcept>

namespace fumori {

// A picture that is missing or not what the window was drawn for.
class FrameStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The fifteen stored pictures, all loaded up front so that a broken build
// stops at start-up instead of showing a blank window later.
//
// They stay as stored, one byte a pixel into their shared palette, and of
// each only what differs from the start picture is kept: all show her on
// the same ground and differ in the eyes, the mouth or the arms, so the
// fifteen take some 80 kB where whole pictures took a quarter of a
// megabyte. The window shows one 32-bit picture of its own and turns it
// into the next frame by copying only the pixels that change.
class FrameStore {
public:
    // Loads every frame of kAllFrames from folder (the compiled-in resources
    // unless a test points elsewhere); throws FrameStoreError naming the first
    // picture that is missing, unreadable, not 129 x 129 pixels, not
    // paletted or of another palette than the start picture's.
    static FrameStore load(const QString& folder = QStringLiteral(":/frames"));

    // As stored: 8 bits a pixel into the palette.
    QImage picture(Frame f) const;

    // The picture of f in 32 bits a pixel, for a window to start from.
    QImage rgbPicture(Frame f) const;

    // shown holds the picture of from (as rgbPicture made it, and turned
    // since); copies into it the pixels in which the picture of to differs,
    // and returns their area.
    QRect turn(QImage& shown, Frame from, Frame to) const;

    // The smallest rectangle outside which the two pictures are the same
    // (empty for the same picture), so that a frame change repaints only
    // the eyes or the mouth. Found on first use and kept.
    QRect changedArea(Frame from, Frame to) const;

private:
    FrameStore() = default;

    static constexpr std::size_t kFrames = kAllFrames.size();

    // Where a frame differs from the start picture, and its pixels there.
    struct Part {
        QRect area;
        QImage pixels;
    };

    const Part& part(Frame f) const;

    QImage m_start; // with a colour for each of the 256 indices
    std::array<Part, kFrames> m_parts;
    mutable std::array<std::array<std::optional<QRect>, kFrames>, kFrames> m_changed;
};

} // namespace fumori
