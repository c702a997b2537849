// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/PlatformChoice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace fumori {
namespace {

// Runs two tables of session environments: one through choosePlatform, for the platform and the
// way of dragging, the other through platformFailure, for the message shown when no platform
// starts. Each table row is a struct handed to a parameterised test, and dragStyleFor is checked
// directly in between. The environments are plain values, so no row reads the real session or
// needs a display. The failure table differs between Windows and other systems.
struct Case {
    const char* what;
    // Filled by position, in the order of the column headings above the tables; swapping two
    // fields of the same type would still compile and quietly change what the rows mean.
    SessionEnvironment env;
    // The expected choice is empty both where no Wayland is seen and where the user has set
    // QT_QPA_PLATFORM, even to wayland.
    std::string platform;
    DragStyle drag;
};

// GoogleTest finds this by argument type and prints the row's description when it fails, instead
// of the raw bytes of the struct. It must stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

constexpr auto Jump = DragStyle::JumpOnRelease;
constexpr auto System = DragStyle::SystemMove;

class ChoosePlatform : public testing::TestWithParam<Case> {};

TEST_P(ChoosePlatform, PicksThePlatformAndTheDrag)
{
    const Case& c = GetParam();
    const PlatformChoice got = choosePlatform(c.env);
    EXPECT_EQ(got.platform, c.platform);
    // The drag can't be derived from got.platform alone: when the user asks for wayland the
    // platform is empty, yet the drag must still be System.
    EXPECT_EQ(got.drag, c.drag);
}

//                                   QT_QPA_PLATFORM  WAYLAND_DISPLAY  XDG_SESSION_TYPE  DISPLAY
INSTANTIATE_TEST_SUITE_P(
    Sessions, ChoosePlatform,
    testing::Values(
        Case{"plain X11 session", {"", "", "x11", ":0"}, "", Jump},
        Case{"nothing set (Windows, macOS, a bare console)", {"", "", "", ""}, "", Jump},
        Case{"Wayland with XWayland", {"", "wayland-0", "wayland", ":0"}, "xcb", Jump},
        Case{"Wayland socket only, XWayland there", {"", "wayland-1", "", ":1"}, "xcb", Jump},
        Case{"Wayland session type only, XWayland there", {"", "", "wayland", ":0"}, "xcb", Jump},
        Case{"Wayland without XWayland", {"", "wayland-0", "wayland", ""}, "wayland", System},
        Case{"Wayland session type, no socket name, no X", {"", "", "wayland", ""}, "wayland", System},
        Case{"an X server inside a Wayland-less tty session", {"", "", "tty", ":0"}, "", Jump},
        Case{"user asks for wayland although XWayland is there",
             {"wayland", "wayland-0", "wayland", ":0"},
             "",
             System},
        Case{"user asks for xcb on a Wayland-only session", {"xcb", "wayland-0", "wayland", ""}, "", Jump},
        Case{"user asks for offscreen", {"offscreen", "wayland-0", "wayland", ""}, "", Jump},
        Case{"user gives a list, wayland first", {"wayland;xcb", "wayland-0", "wayland", ":0"}, "", System}));

// What counts is how the value begins: a variant such as "wayland-egl" and options after a colon
// still mean Wayland, while "xcb;wayland" means Jump because xcb comes first.
TEST(DragStyleFor, OnlyWaylandPlatformsNeedTheCompositorsMove)
{
    EXPECT_EQ(dragStyleFor("wayland"), System);
    EXPECT_EQ(dragStyleFor("wayland-egl"), System);
    EXPECT_EQ(dragStyleFor("wayland:option=1"), System);
    EXPECT_EQ(dragStyleFor("xcb"), Jump);
    EXPECT_EQ(dragStyleFor("xcb;wayland"), Jump);
    EXPECT_EQ(dragStyleFor("windows"), Jump);
    EXPECT_EQ(dragStyleFor("cocoa"), Jump);
    EXPECT_EQ(dragStyleFor(""), Jump);
}

// Stands in for the question whether the X server lacks the screen named in DISPLAY, so the
// message can be tested without a server.
bool noScreenMissing(const std::string&) { return false; }
// Used where the X cases are, which are not Windows's.
[[maybe_unused]] bool everyScreenMissing(const std::string&) { return true; }

// A row for platformFailure. It lists fragments and not the whole line, so the wording between
// them can change without breaking the test.
struct FailureCase {
    const char* what;
    SessionEnvironment env;
    std::vector<std::string> says; // in this order
    // The default lets most rows leave this out; those about a missing screen pass
    // everyScreenMissing. The Wayland row passes it too, to show that the answer is ignored there.
    ScreenMissing screenMissing = noScreenMissing;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }

class PlatformFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(PlatformFailure, OneLineNamesWhatWasTriedAndWhatToDo)
{
    const FailureCase& c = GetParam();
    const std::string line = platformFailure(c.env, c.screenMissing);
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    // Each search starts where the previous fragment was found, so the fragments must come in
    // order: for ":987", the display that was tried first and the advice to set DISPLAY after it.
    std::size_t at = 0;
    for (const std::string& part : c.says) {
        at = line.find(part, at);
        // An ASSERT, because at is npos after a miss and every later search would fail as well,
        // burying the fragment that was really absent.
        ASSERT_NE(at, std::string::npos) << "no \"" << part << "\" in order in: " << line;
    }
}

#ifdef _WIN32
// Windows has its one platform, whose plug-in comes with her.
INSTANTIATE_TEST_SUITE_P(
    Windows, PlatformFailure,
    testing::Values(FailureCase{"the windows plug-in missing or broken",
                                {"", "", "", ""},
                                {"platforms\\qwindows.dll", "install her again"}},
                    FailureCase{"windows asked for", {"windows", "", "", ""}, {"platforms\\qwindows.dll"}},
                    FailureCase{"a platform that does not exist",
                                {"nonsense", "", "", ""},
                                {"QT_QPA_PLATFORM=\"nonsense\"", "unset QT_QPA_PLATFORM"}}));
#else
//                                   QT_QPA_PLATFORM  WAYLAND_DISPLAY  XDG_SESSION_TYPE  DISPLAY
INSTANTIATE_TEST_SUITE_P(
    Failures, PlatformFailure,
    testing::Values(FailureCase{"X display that does not answer",
                                {"", "", "", ":987"},
                                {"DISPLAY=\":987\"", "set DISPLAY"}},
                    FailureCase{"xcb asked for with DISPLAY unset",
                                {"xcb", "", "", ""},
                                {"DISPLAY unset", "set DISPLAY"}},
                    FailureCase{"Wayland socket that is not there",
                                {"wayland", "nothing", "", ""},
                                {"WAYLAND_DISPLAY=\"nothing\"", "QT_QPA_PLATFORM=xcb"}},
                    FailureCase{"wayland asked for, no socket named: the client's default",
                                {"wayland", "", "", ":0"},
                                {"WAYLAND_DISPLAY=\"wayland-0\"", "QT_QPA_PLATFORM=xcb"}},
                    FailureCase{"a platform that does not exist",
                                {"nonsense", "", "", ":0"},
                                {"QT_QPA_PLATFORM=\"nonsense\"", "unset QT_QPA_PLATFORM"}},
                    FailureCase{"a list whose every entry failed",
                                {"wayland;xcb", "wayland-0", "wayland", ":5"},
                                {"QT_QPA_PLATFORM=\"wayland;xcb\"", "unset QT_QPA_PLATFORM"}},
                    FailureCase{"an X server without the screen named",
                                {"", "", "", ":71.5"},
                                {"X server on DISPLAY=\":71.5\" has no such screen", "such as \":71\""},
                                everyScreenMissing},
                    FailureCase{"a remote X server without the screen named",
                                {"xcb", "", "", "host.example:3.1"},
                                {"DISPLAY=\"host.example:3.1\" has no such screen", "\"host.example:3\""},
                                everyScreenMissing},
                    FailureCase{"no X server asked about its screens where Wayland was tried",
                                {"wayland", "nothing", "", ":71.5"},
                                {"WAYLAND_DISPLAY=\"nothing\"", "QT_QPA_PLATFORM=xcb"},
                                everyScreenMissing},
                    FailureCase{"a DISPLAY too long to echo whole",
                                {"", "", "", ":" + std::string(200, '9')},
                                {"DISPLAY=\":" + std::string(59, '9') + "…\";", "set DISPLAY"}}));
#endif

} // namespace
} // namespace fumori
