// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// Where her lines go on Windows: into the standard error she was given, as
// UTF-8, and where she has none and no console either, into a message box
// with the line and her name, which she waits on until it is read. A real
// console of the program that started her only a real Windows shows.

#include <gtest/gtest.h>

#ifdef _WIN32
#include "startup/MessageSink.h"

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

namespace fumori {
namespace {

// The standard error, set to another handle for as long as it lives.
class StandardError {
public:
    explicit StandardError(HANDLE h) : m_saved(GetStdHandle(STD_ERROR_HANDLE))
    {
        SetStdHandle(STD_ERROR_HANDLE, h);
    }
    ~StandardError() { SetStdHandle(STD_ERROR_HANDLE, m_saved); }
    StandardError(const StandardError&) = delete;
    StandardError& operator=(const StandardError&) = delete;

private:
    HANDLE m_saved;
};

TEST(WinMessageSink, TheStandardErrorGivenTakesTheLineAsUtf8)
{
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, nullptr, 0));
    {
        const StandardError pipe(writeEnd);
        writeMessageLine("fumori: 時計が変わりました");
    }
    CloseHandle(writeEnd);
    char buffer[256] = {};
    DWORD got = 0;
    ASSERT_TRUE(ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr));
    CloseHandle(readEnd);
    EXPECT_EQ(std::string(buffer, got), "fumori: 時計が変わりました\r\n");
}

// The message box of this process titled fumori, if one is up: other
// programs on the same desktop (her own menu among them) may have a window
// of that title too.
HWND ourBox()
{
    struct Search {
        HWND found = nullptr;
    } search;
    EnumWindows(
        [](HWND window, LPARAM lParam) -> BOOL {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            wchar_t title[64] = {};
            wchar_t kind[64] = {};
            GetWindowTextW(window, title, 64);
            GetClassNameW(window, kind, 64);
            if (process != GetCurrentProcessId() || std::wstring(title) != L"fumori"
                || std::wstring(kind) != L"#32770")
                return TRUE;
            reinterpret_cast<Search*>(lParam)->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST(WinMessageSink, WithNeitherStandardErrorNorConsoleABoxWaitsUntilRead)
{
    // As a program started from Explorer: no handle, no console.
    FreeConsole();
    const StandardError none(nullptr);
    std::atomic<bool> seen{false};
    std::wstring shown;
    std::thread reader([&] {
        // Under wine on a loaded machine the box can take seconds to come up.
        for (int i = 0; i < 500 && !seen; ++i) {
            if (HWND box = ourBox()) {
                wchar_t text[256] = {};
                // The box's text is its static control, id 0xFFFF.
                GetDlgItemTextW(box, 0xFFFF, text, 256);
                shown = text;
                seen = true;
                PostMessageW(box, WM_COMMAND, IDOK, 0);
            }
            Sleep(50);
        }
    });
    writeMessageLine("fumori: cannot open a window");
    reader.join();
    ASSERT_TRUE(seen) << "no box titled fumori in 25 s";
    EXPECT_EQ(shown, L"fumori: cannot open a window");
}

} // namespace
} // namespace fumori
#else
TEST(WinMessageSink, IsWindowsOnly) { GTEST_SKIP() << "stderr is always there off Windows"; }
#endif
