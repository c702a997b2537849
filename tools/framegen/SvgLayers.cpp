// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "SvgLayers.h"

#include "Fail.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>


namespace framegen {

namespace {
QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

SvgLayers::SvgLayers(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    QString message;
    int line = 0;
    if (!document_.setContent(&file, &message, &line))
        fail(QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(message));
}

QDomElement SvgLayers::layer(std::string_view id) const
{
    for (QDomElement g = document_.documentElement().firstChildElement(QStringLiteral("g"));
         !g.isNull(); g = g.nextSiblingElement(QStringLiteral("g"))) {
        if (g.attribute(QStringLiteral("id")) == toQString(id))
            return g;
    }
    fail(QStringLiteral("the drawing has no layer \"%1\"").arg(toQString(id)));
}

QImage SvgLayers::render(const std::vector<std::string_view>& layers, QSize size,
                         const QTransform& toPixels, double strokeScale) const
{
    QDomDocument picture = document_.cloneNode(true).toDocument();
    if (strokeScale != 1.0) {
        const QDomNodeList all = picture.elementsByTagName(QStringLiteral("*"));
        for (int i = 0; i < all.size(); ++i) {
            QDomElement e = all.at(i).toElement();
            if (e.hasAttribute(QStringLiteral("stroke-width")))
                e.setAttribute(QStringLiteral("stroke-width"),
                               e.attribute(QStringLiteral("stroke-width")).toDouble() * strokeScale);
        }
    }
    for (QDomElement g = picture.documentElement().firstChildElement(QStringLiteral("g"));
         !g.isNull(); g = g.nextSiblingElement(QStringLiteral("g"))) {
        if (g.hasAttribute(QStringLiteral("id")))
            g.setAttribute(QStringLiteral("display"), QStringLiteral("none"));
    }
    for (std::string_view id : layers) {
        layer(id); // reports an unknown name
        for (QDomElement g = picture.documentElement().firstChildElement(QStringLiteral("g"));
             !g.isNull(); g = g.nextSiblingElement(QStringLiteral("g"))) {
            if (g.attribute(QStringLiteral("id")) == toQString(id))
                g.setAttribute(QStringLiteral("display"), QStringLiteral("inline"));
        }
    }

    QSvgRenderer renderer(picture.toByteArray());
    if (!renderer.isValid())
        fail(QStringLiteral("the drawing does not render"));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(toPixels);
    const QRectF viewBox = renderer.viewBoxF();
    renderer.render(&painter, viewBox);
    return image;
}

QColor SvgLayers::stopColour(const QString& gradientId, int stopIndex) const
{
    const QDomNodeList gradients = document_.elementsByTagName(QStringLiteral("linearGradient"));
    for (int i = 0; i < gradients.size(); ++i) {
        const QDomElement gradient = gradients.at(i).toElement();
        if (gradient.attribute(QStringLiteral("id")) != gradientId)
            continue;
        const QDomNodeList stops = gradient.elementsByTagName(QStringLiteral("stop"));
        if (stopIndex >= stops.size())
            break;
        const QColor colour(stops.at(stopIndex).toElement().attribute(QStringLiteral("stop-color")));
        if (!colour.isValid())
            break;
        return colour;
    }
    fail(QStringLiteral("the drawing has no stop %1 in gradient \"%2\"").arg(stopIndex).arg(gradientId));
}

} // namespace framegen
