// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "qtlayout/CarriedFaces.h"

#include "qtlayout/GothicFont.h"

#include <QDir>
#include <QFontDatabase>

namespace fumori {

QStringList addCarriedFaces(const QString& folder)
{
    QStringList added;
    if (missingFacesNotice().isEmpty())
        return added;
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        // The system maps the file itself rather than a copy of its bytes.
        const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
        if (id >= 0)
            added += QFontDatabase::applicationFontFamilies(id);
    }
    return added;
}

} // namespace fumori
