/*
 * Builds fonts from a size in points and a weight. Both public functions go through makeFont and
 * differ only in the family list they choose, fixed-pitch or proportional.
 */
#include "GothicFont.h"

#include "Twips.h"

#include <QStringList>

namespace fumori {

namespace {

// Best first; Qt takes the first family that is installed.
QStringList families(bool proportional)
{
    if (proportional)
        return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
                QStringLiteral("TakaoPGothic")};
    return {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
            QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
            QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("VL Gothic"),
            QStringLiteral("TakaoGothic")};
}

QFont makeFont(bool proportional, float points, bool bold)
{
    QFont font;
    font.setFamilies(families(proportional));
    // Guides Qt's substitute when none of the listed families is installed.
    font.setStyleHint(QFont::SansSerif);
    // Qt would scale a point size by the screen's logical DPI; a pixel size it takes as given.
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    return font;
}

} // namespace

QFont gothicFont(float points, bool bold) { return makeFont(false, points, bold); }
QFont proportionalGothicFont(float points, bool bold) { return makeFont(true, points, bold); }

} // namespace fumori
