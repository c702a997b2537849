// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "AppIcon.h"

#include <QDirIterator>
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
    QDirIterator it(QStringLiteral(":/icons/hicolor"), {QStringLiteral("fumori.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QSize size = QImageReader(path).size();
        if (!sizes.contains(size)) {
            sizes.append(size);
            icon.addFile(path, size);
        }
    }
    return icon;
}

} // namespace fumori
