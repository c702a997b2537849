// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once
// Pictures for people, not for the program: a contact sheet of every stored
// frame with its holder's name, and the ticks of one countdown as the
// window would show them, texts included.

#include "tools/framegen/Frames.h"

#include <QImage>
#include <QString>

#include <vector>

namespace framegen {

QImage contactSheet(const std::vector<StoredFrame>& frames, int scale);

// One image per 100 ms tick: the summer countdown from the menu through its
// speech and back into one idle blink cycle, at `scale`.
std::vector<QImage> countdownTicks(const std::vector<StoredFrame>& frames, int scale);

// Writes the contact sheet as docs/frames.png and the countdown as
// docs/countdown.gif (ImageMagick assembles the animation).
void writeDocs(const std::vector<StoredFrame>& frames, const QString& docs);

} // namespace framegen
