// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "tools/framegen/SvgLayers.h"

#include "tools/framegen/Fail.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace framegen {

namespace {
// Loads one SVG drawing and answers from it in three ways: a raster of chosen layers, a smaller
// SVG holding only those layers, and the colour of a gradient stop. The constructor keeps the file
// twice, as raw bytes and as a parsed tree. Rendering changes a copy of the tree and hands it to
// Qt's SVG renderer, while extraction streams the raw bytes from a reader to a writer. The held
// data does not change after construction, so calls may come in any order.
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
    source_ = file.readAll();
    // Qt 6.5 reports a parse error in a result of its own, and deprecates
    // the form with pointers that 6.4 has alone.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const QDomDocument::ParseResult parsed = document_.setContent(source_);
    const bool read = static_cast<bool>(parsed);
    const qsizetype line = parsed.errorLine;
    const QString message = parsed.errorMessage;
#else
    QString message;
    int line = 0;
    const bool read = document_.setContent(source_, &message, &line);
#endif
    if (!read)
        fail(QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(message));
}

// Looks only at direct children of the root, so a nested group with a matching id is not a layer.
// When ids repeat, the first in file order is returned.
QDomElement SvgLayers::layer(std::string_view id) const
{
    for (QDomElement g = document_.documentElement().firstChildElement(QStringLiteral("g")); !g.isNull();
         g = g.nextSiblingElement(QStringLiteral("g"))) {
        if (g.attribute(QStringLiteral("id")) == toQString(id))
            return g;
    }
    fail(QStringLiteral("the drawing has no layer \"%1\"").arg(toQString(id)));
}

QImage SvgLayers::render(const std::vector<std::string_view>& layers, QSize size, const QTransform& toPixels,
                         double strokeScale) const
{
    // Copies of a QDomDocument share their nodes, so a deep clone is needed even in this const
    // method. Otherwise hidden layers and scaled strokes would stay in document_, and a second
    // call at 1.5 would turn a width of 2 into 4.5.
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
    for (QDomElement g = picture.documentElement().firstChildElement(QStringLiteral("g")); !g.isNull();
         g = g.nextSiblingElement(QStringLiteral("g"))) {
        if (g.hasAttribute(QStringLiteral("id")))
            g.setAttribute(QStringLiteral("display"), QStringLiteral("none"));
    }
    for (std::string_view id : layers) {
        layer(id); // reports an unknown name
        for (QDomElement g = picture.documentElement().firstChildElement(QStringLiteral("g")); !g.isNull();
             g = g.nextSiblingElement(QStringLiteral("g"))) {
            if (g.attribute(QStringLiteral("id")) == toQString(id))
                g.setAttribute(QStringLiteral("display"), QStringLiteral("inline"));
        }
    }

    QSvgRenderer renderer(picture.toByteArray());
    if (!renderer.isValid())
        fail(QStringLiteral("the drawing does not render"));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would show wherever no layer paints.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(toPixels);
    // Passing the view box as the target keeps one user unit at one painter unit, so toPixels
    // alone decides place and size: a plain scale of 4 puts the point 10,5 at pixel 40,20.
    const QRectF viewBox = renderer.viewBoxF();
    renderer.render(&painter, viewBox);
    return image;
}

QByteArray SvgLayers::extract(const std::vector<std::string_view>& layers, const QRectF& area,
                              const QString& note) const
{
    for (std::string_view id : layers)
        layer(id); // reports an unknown name
    auto wanted = [&layers](QStringView id) {
        return std::any_of(layers.begin(), layers.end(),
                           [id](std::string_view l) { return toQString(l) == id; });
    };
    const QString number = QStringLiteral("%1");
    const QString viewBox =
        QStringLiteral("%1 %2 %3 %4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());

    // Streamed rather than saved from the document, so the attributes keep
    // the drawing's order and two runs write the same bytes.
    QXmlStreamReader reader(source_);
    // Leaves xmlns declarations among the ordinary attributes, so the loop that copies the root's
    // attributes carries them over too.
    reader.setNamespaceProcessing(false);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    // Counts the open elements around the current token. It rises only after a start tag is
    // handled, so the root itself is seen at 0 and its children at 1.
    int depth = 0;
    QString pendingSpace; // between the root's children, dropped with a dropped layer
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && depth == 1 && reader.name() == QStringLiteral("g")
            && reader.attributes().hasAttribute(QStringLiteral("id"))
            && !wanted(reader.attributes().value(QStringLiteral("id")))) {
            // Reads through to the layer's end tag, so neither tag reaches the counter below and
            // depth stays 1. Groups without an id and elements such as gradient definitions do not
            // match the test and are copied.
            reader.skipCurrentElement();
            pendingSpace.clear();
            continue;
        }
        if (reader.isCharacters() && reader.isWhitespace() && depth == 1) {
            // Held until the next token decides: for space, dropped layer, space, kept layer, only
            // the second space is written.
            pendingSpace = reader.text().toString();
            continue;
        }
        if (!pendingSpace.isEmpty()) {
            writer.writeCharacters(pendingSpace);
            pendingSpace.clear();
        }
        if (depth == 0 && (reader.isCharacters() || reader.isComment())) {
            // Outside the root, only the licence's header stays, one line each.
            if (reader.isComment() && reader.text().contains(QStringLiteral("SPDX-"))) {
                writer.writeCurrentToken(reader);
                writer.writeCharacters(QStringLiteral("\n"));
            }
            continue;
        }
        if (reader.isStartDocument()) {
            writer.writeCurrentToken(reader);
            writer.writeCharacters(QStringLiteral("\n"));
            continue;
        }
        if (reader.isStartElement() && depth == 0) {
            writer.writeComment(note);
            writer.writeCharacters(QStringLiteral("\n"));
            writer.writeStartElement(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute& a : reader.attributes()) {
                const QStringView name = a.qualifiedName();
                // An area of 64 by 64 at 8,8 gives the view box "8 8 64 64" and a width and height
                // of 64. Attributes the root lacks are not added.
                if (name == QStringLiteral("viewBox"))
                    writer.writeAttribute(name.toString(), viewBox);
                else if (name == QStringLiteral("width"))
                    writer.writeAttribute(name.toString(), number.arg(area.width()));
                else if (name == QStringLiteral("height"))
                    writer.writeAttribute(name.toString(), number.arg(area.height()));
                else
                    writer.writeAttribute(a);
            }
        } else {
            writer.writeCurrentToken(reader);
        }
        if (reader.isStartElement())
            ++depth;
        else if (reader.isEndElement())
            --depth;
    }
    if (reader.hasError())
        fail(QStringLiteral("the drawing does not read back: %1").arg(reader.errorString()));
    return out.endsWith('\n') ? out : out + '\n';
}

QColor SvgLayers::stopColour(const QString& gradientId, int stopIndex) const
{
    const QDomNodeList gradients = document_.elementsByTagName(QStringLiteral("linearGradient"));
    for (int i = 0; i < gradients.size(); ++i) {
        const QDomElement gradient = gradients.at(i).toElement();
        if (gradient.attribute(QStringLiteral("id")) != gradientId)
            continue;
        const QDomNodeList stops = gradient.elementsByTagName(QStringLiteral("stop"));
        // Stops count from 0. An index past the end, or a colour Qt cannot parse, leads to the
        // failure below rather than to a default colour.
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
