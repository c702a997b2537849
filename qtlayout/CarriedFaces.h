// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

namespace fumori {

// Her Windows build carries IPA Gothic and IPA P Gothic in a folder beside
// her executable, for a Windows without a Japanese gothic face of its own.
// Where none of the faces she asks for is installed, the fonts in folder are
// added for her alone, and their families returned; where one is, or the
// folder is not there (her Linux packages depend on the fonts instead),
// nothing is. A file that is no font is passed over.
QStringList addCarriedFaces(const QString& folder);

} // namespace fumori
