// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "qtlayout/BuiltInPicture.h"

#include <QImageReader>

namespace fumori {

void readAs(QImageReader& reader, const char* format)
{
    reader.setFormat(format);
    // The format alone would be only a first try: with detection on, Qt goes on to other readers
    // when it does not match.
    reader.setAutoDetectImageFormat(false);
}

QImage builtInPicture(const QString& path, const char* format)
{
    QImageReader reader(path);
    readAs(reader, format);
    return reader.read();
}

} // namespace fumori
