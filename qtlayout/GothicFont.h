// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/Layout.h"

#include <QFont>

namespace fumori {

// One of the layout's two gothic faces, from the families the layout table
// lists, best first.
//
// Sizes are points as the layout gives them, turned into pixels by the twips
// conversion, so the text fits the picture whatever the screen's DPI.
QFont gothicFont(const FontStyle& style);

// Empty where one of the faces above is installed. Otherwise every text
// would be empty boxes, and this is what to say (one line, without her
// name): the faces she looks for and the package that brings them.
QString missingFacesNotice();

} // namespace fumori
