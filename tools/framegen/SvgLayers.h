// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once
// The layered master drawing. Each top-level <g> with an id is one layer;
// rendering a picture shows the named layers and hides every other one, so
// the stacking order is always the order of the file.

#include <QColor>
#include <QDomDocument>
#include <QImage>
#include <QString>
#include <QTransform>

#include <string_view>
#include <vector>

namespace framegen {

class SvgLayers {
public:
    // Fails loudly: a missing file or an unknown layer ends the generator.
    explicit SvgLayers(const QString& path);

    // Renders the listed layers onto a transparent image of `size` pixels;
    // `toPixels` maps the drawing's user units onto that image. Small icons
    // pass a `strokeScale` above 1 so the outlines stay a pixel wide.
    QImage render(const std::vector<std::string_view>& layers, QSize size, const QTransform& toPixels,
                  double strokeScale = 1.0) const;

    // A drawing of its own holding only the listed layers (and everything
    // they refer to), showing `area` of this one: the scalable icon.
    QByteArray extract(const std::vector<std::string_view>& layers, const QRectF& area,
                       const QString& note) const;

    // The colour of a gradient's stop, so a colour chosen in the drawing
    // also drives what the generator paints procedurally (the ground).
    QColor stopColour(const QString& gradientId, int stopIndex) const;

private:
    QDomElement layer(std::string_view id) const;

    QByteArray source_;
    QDomDocument document_;
};

} // namespace framegen
