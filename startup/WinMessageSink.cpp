// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/MessageSink.h"

#include "identity/Identity.h"

#include <windows.h>

#include <string>

namespace fumori {

namespace {

std::wstring wide(std::string_view utf8)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), size);
    return out;
}

// A handle the program was given that leads somewhere: a file, a pipe or a
// console. A program started by Explorer or a shortcut has none.
bool leadsSomewhere(HANDLE h)
{
    return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

// The console of the program that started her (cmd.exe, PowerShell), or her
// own if she has one: a GUI program started from one is not given it, and
// its prompt has come back by the time she speaks, so the line is written
// after it, as from any program left running in the background.
HANDLE console()
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return INVALID_HANDLE_VALUE;
    return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
}

// A console takes the characters themselves, whatever its code page.
bool toConsole(HANDLE console, const std::wstring& line)
{
    const std::wstring withNewline = line + L"\r\n";
    DWORD written = 0;
    return WriteConsoleW(console, withNewline.data(), static_cast<DWORD>(withNewline.size()), &written,
                         nullptr);
}

} // namespace

void writeMessageLine(std::string_view text)
{
    const std::wstring line = wide(text);
    const HANDLE standardError = GetStdHandle(STD_ERROR_HANDLE);
    if (leadsSomewhere(standardError)) {
        if (GetFileType(standardError) == FILE_TYPE_CHAR && toConsole(standardError, line))
            return;
        // A file or a pipe: the bytes as on Linux, UTF-8.
        const std::string bytes = std::string(text) + "\r\n";
        DWORD written = 0;
        if (WriteFile(standardError, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
            return;
    }
    if (const HANDLE out = console(); out != INVALID_HANDLE_VALUE) {
        const bool written = toConsole(out, line);
        CloseHandle(out);
        if (written)
            return;
    }
    // Nobody is watching a console: a box, which waits for the person to
    // read it. Her name is its title, and already the line's first word.
    MessageBoxW(nullptr, line.c_str(), wide(kCommandName).c_str(), MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
}

} // namespace fumori
