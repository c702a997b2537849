// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

namespace fumori {

// The layout's two faces. Where the MS faces are missing (everywhere but
// Japanese Windows) the IPA faces stand in, then any Japanese gothic: no
// distribution aliases the MS names, so fontconfig alone would hand back a
// Latin face without kana.
//
// Sizes are points as the layout gives them, turned into pixels by the twips
// conversion, so the text fits the picture whatever the screen's DPI.
QFont gothicFont(float points, bool bold);            // fixed pitch: "ＭＳ ゴシック"
QFont proportionalGothicFont(float points, bool bold); // "ＭＳ Ｐゴシック"

// Empty where one of the faces above is installed. Otherwise every text
// would be empty boxes, and this is the line that names the faces she looks
// for and the package that brings them.
QString missingFacesNotice();

} // namespace fumori
