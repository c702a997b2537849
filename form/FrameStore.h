// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/Frame.h"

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
// stops at start-up instead of showing a blank window later. They stay as
// stored, one byte a pixel into their shared palette.
class FrameStore {
public:
    // Loads every frame of kAllFrames from folder (the compiled-in resources
    // unless a test points elsewhere); throws FrameStoreError naming the first
    // picture that is missing, unreadable, not 129 x 129 pixels, not
    // paletted or of another palette than the start picture's.
    static FrameStore load(const QString& folder = QStringLiteral(":/frames"));

    // As stored: 8 bits a pixel into the palette.
    const QImage& picture(Frame f) const;

    // The picture of f in 32 bits a pixel, as a window paints it.
    QImage rgbPicture(Frame f) const;

    // The smallest rectangle outside which the two pictures are the same
    // (empty for the same picture), so that a frame change repaints only
    // the eyes or the mouth. Found on first use and kept.
    QRect changedArea(Frame from, Frame to) const;

private:
    FrameStore() = default;

    static constexpr std::size_t kFrames = kAllFrames.size();
    // Where f's picture is kept: its place in kAllFrames, the order the
    // pictures are loaded in.
    static std::size_t slotOf(Frame f);

    std::array<QImage, kFrames> m_pictures;
    mutable std::array<std::array<std::optional<QRect>, kFrames>, kFrames> m_changed;
};

} // namespace fumori
