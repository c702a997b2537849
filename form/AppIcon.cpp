// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/AppIcon.h"

#include "qtlayout/BuiltInPicture.h"

#include <QDirIterator>
#include <QFile>
#include <QPixmap>

namespace fumori {

QIcon appIcon()
{
    QIcon icon;
    // Read as PNG: left to guess, the reader would load every image plug-in.
    const auto add = [&icon](const QString& path) {
        const QPixmap picture = QPixmap::fromImage(builtInPicture(path, "png"));
        // The window icon comes first and wins over the theme's picture of its size.
        if (!picture.isNull() && !icon.availableSizes().contains(picture.size()))
            icon.addPixmap(picture);
    };
    add(QStringLiteral(":/icons/fumori.png"));
    // The resource holds the theme's icons/hicolor/<N>x<N>/apps/fumori.png.
    QDirIterator it(QStringLiteral(":/icons/hicolor/"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next() + QStringLiteral("/apps/fumori.png");
        if (QFile::exists(path))
            add(path);
    }
    return icon;
}

} // namespace fumori
