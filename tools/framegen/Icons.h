// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once
// Her icons: the window's 16-colour icon, the theme's sizes and a scalable one.

#include <QString>

namespace framegen {

class SvgLayers;

// Writes assets/icons/fumori.ico and fumori.png (32 px, 16 colours) and
// every size under assets/icons/hicolor/, the scalable one included.
void writeIcons(const SvgLayers& drawing, const QString& assets);

} // namespace framegen
