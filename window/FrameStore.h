#pragma once

#include "Frame.h"

#include <QPixmap>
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
class FrameStore {
public:
    // Loads every frame of kAllFrames from folder (the compiled-in resources
    // unless a test points elsewhere); throws FrameStoreError naming the first
    // picture that is missing, unreadable or not 129 x 129 pixels.
    static FrameStore load(const QString& folder = QStringLiteral(":/frames"));

    const QPixmap& picture(Frame f) const;

    // The smallest rectangle outside which the two pictures are the same
    // (empty for the same picture), so that a frame change repaints only
    // the eyes or the mouth. Found on first use and kept.
    QRect changedArea(Frame from, Frame to) const;

private:
    FrameStore() = default;

    static constexpr std::size_t kFrames = kAllFrames.size();

    std::array<QPixmap, kFrames> m_pictures;
    mutable std::array<std::array<std::optional<QRect>, kFrames>, kFrames> m_changed;
};

} // namespace fumori
