// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "qtlayout/GothicFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace fumori {

namespace {

QStringList families(Face face)
{
    QStringList names;
    for (const std::string_view family : faceFamilies(face))
        names << QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
    return names;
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

} // namespace

QFont gothicFont(const FontStyle& style)
{
    QFont font;
    font.setFamilies(families(style.face));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pointsToPixels(style.points));
    font.setBold(style.bold);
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

QString missingFacesNotice()
{
    const QStringList wanted = families(Face::Gothic) + families(Face::ProportionalGothic);
    if (!firstInstalled(wanted).isEmpty())
        return {};
    return QStringLiteral("none of the Japanese gothic faces she draws her texts in is installed (%1); "
                          "install the package fonts-ipafont-gothic")
        .arg(wanted.join(QStringLiteral(", ")));
}

} // namespace fumori
