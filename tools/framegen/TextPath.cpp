// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "tools/framegen/TextPath.h"

#include <QFont>
#include <QPainterPath>

#include <cstdio>

namespace framegen {

// Lets Qt turn the text into a painter path whose baseline starts at 0,0, then prints each path
// element as an absolute SVG command on standard output.
int printTextPath(const QString& family, int pixels, const QString& text)
{
    QFont font(family);
    font.setPixelSize(pixels);
    QPainterPath path;
    path.addText(0, 0, font, text);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo())
            std::printf("M%.2f %.2f", e.x, e.y);
        else if (e.isLineTo())
            std::printf("L%.2f %.2f", e.x, e.y);
        else if (e.isCurveTo()) {
            // A cubic curve takes three consecutive elements: one starting at index 3 also uses 4
            // and 5, and the loop resumes at 6.
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            std::printf("C%.2f %.2f %.2f %.2f %.2f %.2f", e.x, e.y, c2.x, c2.y, end.x, end.y);
            i += 2;
        }
    }
    std::printf("Z\n");
    return 0;
}

} // namespace framegen
