// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

class QImageReader;
class QString;

namespace fumori {

// Sets reader to read its file as format, with Qt's own reader of it and
// no other. Left to guess, Qt first offers every picture to each image
// plug-in installed, loading all of them and the libraries behind them
// (half a megabyte resident) for pictures none of them is for.
void readAs(QImageReader& reader, const char* format);

// A compiled-in picture of the given format, read as readAs sets up; null
// where it cannot be read.
QImage builtInPicture(const QString& path, const char* format);

} // namespace fumori
