// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "AppIcon.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QList>

namespace fumori {

QIcon appIcon()
{
    QIcon icon;
    const QString windowIcon = QStringLiteral(":/icons/fumori.png");
    QList<QSize> sizes{QImageReader(windowIcon).size()};
    icon.addFile(windowIcon, sizes.front());
    // The resource holds the theme's icons/hicolor/<N>x<N>/apps/fumori.png.
    // Listed without a name filter: a filter is a regular expression, and
    // its library would be paged in at start-up for this alone.
    const QString theme = QStringLiteral(":/icons/hicolor/");
    QDirIterator it(theme, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next() + QStringLiteral("/apps/fumori.png");
        if (!QFile::exists(path))
            continue;
        const QSize size = QImageReader(path).size();
        if (!sizes.contains(size)) {
            sizes.append(size);
            icon.addFile(path, size);
        }
    }
    return icon;
}

} // namespace fumori
