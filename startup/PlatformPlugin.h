// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace fumori {

// False where the toolkit is sure not to start the platform qtQpaPlatform
// names (QT_QPA_PLATFORM, empty for the default): on Windows, where no
// platforms\qwindows.dll beside her, in Qt's own plug-in folder or on
// QT_PLUGIN_PATH loads. There the toolkit would open a box of its own with
// a generic text, wait for it to be dismissed and then abort, so she says
// what is wrong herself and ends first. Elsewhere the toolkit's failure
// reaches her as a message, and this is always true.
#ifdef _WIN32
bool platformPluginLoads(std::string_view qtQpaPlatform);
#else
inline bool platformPluginLoads(std::string_view) { return true; }
#endif

} // namespace fumori
