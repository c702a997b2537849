// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// close_her: what the task bar's Close does to her window alone: a
// WM_CLOSE posted to each visible top-level window titled with her name,
// and to no other (the version dialog's included). Code 1 if there was none.

#include "identity/Identity.h"

#include <windows.h>

#include <string>

namespace {

std::wstring wide(const char* utf8)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, out.data(), size);
    out.resize(static_cast<std::size_t>(size - 1));
    return out;
}

struct Search {
    std::wstring title;
    int closed = 0;
};

BOOL CALLBACK closeIfHers(HWND window, LPARAM lParam)
{
    auto& search = *reinterpret_cast<Search*>(lParam);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (IsWindowVisible(window) && search.title == title && PostMessageW(window, WM_CLOSE, 0, 0))
        ++search.closed;
    return TRUE;
}

} // namespace

int main()
{
    Search search{wide(fumori::kProgramName)};
    EnumWindows(closeIfHers, reinterpret_cast<LPARAM>(&search));
    return search.closed > 0 ? 0 : 1;
}
