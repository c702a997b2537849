// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "GothicFont.h"

#include "Twips.h"

#include <QFontDatabase>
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

// The family Qt takes of these: the first one installed, or none.
QString firstInstalled(const QStringList& wanted)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : wanted)
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    return {};
}

QFont makeFont(bool proportional, float points, bool bold)
{
    QFont font;
    font.setFamilies(families(proportional));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    // The IPA faces are drawn unhinted, as Qt draws every face at a pixel
    // ratio other than 1. Hinted, FreeType's auto-hinter first reads some
    // sixty sample ideographs spread over the whole glyph table to measure
    // the face, which maps 1.4 MB of each font file into the program for a
    // difference of a shade on a few edge pixels.
    // Told from the installed families, not from QFontInfo, which would load
    // the face: the speech face is not needed before she first speaks.
    if (firstInstalled(font.families()).startsWith(QLatin1String("IPA")))
        font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QFont gothicFont(float points, bool bold) { return makeFont(false, points, bold); }
QFont proportionalGothicFont(float points, bool bold) { return makeFont(true, points, bold); }

QString missingFacesNotice()
{
    const QStringList wanted = families(false) + families(true);
    if (!firstInstalled(wanted).isEmpty())
        return {};
    return QStringLiteral("fumori: none of the Japanese gothic faces she draws her texts in is installed (%1); "
                          "install the package fonts-ipafont-gothic")
        .arg(wanted.join(QStringLiteral(", ")));
}

} // namespace fumori
