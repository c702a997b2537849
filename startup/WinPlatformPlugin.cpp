// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/PlatformPlugin.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>

#include <windows.h>

namespace fumori {

namespace {

QString executableFolder()
{
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return QFileInfo(QString::fromWCharArray(path, static_cast<qsizetype>(length))).absolutePath();
}

} // namespace

bool platformPluginLoads(std::string_view qtQpaPlatform)
{
    // A platform the user asked for (offscreen, minimal) is the toolkit's to find.
    if (!qtQpaPlatform.empty() && qtQpaPlatform != "windows")
        return true;
    // Where the toolkit looks, as it looks before the application exists.
    QStringList folders =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    folders << executableFolder() << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& folder : folders) {
        const QString plugin = QDir::toNativeSeparators(folder + QStringLiteral("/platforms/qwindows.dll"));
        if (!QFileInfo::exists(plugin))
            continue;
        // Loaded, with every DLL it needs: a damaged file or a missing
        // library fails here as it would in the toolkit. No error box.
        const UINT mode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
        HMODULE module = LoadLibraryW(reinterpret_cast<const wchar_t*>(plugin.utf16()));
        SetErrorMode(mode);
        if (module) {
            FreeLibrary(module);
            return true;
        }
    }
    return false;
}

} // namespace fumori
