// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "ScaleChoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fumori {
namespace {

struct Case {
    const char* given;
    const char* used;
    bool changed;
};

void expectBounds(BoundedSetting (*bound)(std::string_view), const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        const BoundedSetting got = bound(c.given);
        EXPECT_EQ(got.value, c.changed ? c.used : c.given) << c.given;
        EXPECT_EQ(got.changed, c.changed) << c.given;
    }
}

TEST(ScaleChoice, AScaleFactorBecomesTheNearestWholeOneFromOne)
{
    expectBounds(boundScaleFactor,
                 {
                     {"1", "1", false},      {"2", "2", false},     {"3.0", "3", false},
                     {"2.5", "3", true},     {"2.49", "2", true},   {"1.4", "1", true},
                     {"0.5", "1", true},     {"0", "1", true},      {"-1", "1", true},
                     {"-0", "1", true},      {"nan", "1", true},    {"inf", "1", true},
                     {"-inf", "1", true},    {"abc", "1", true},    {"", "1", true},
                     {"2x", "1", true},      {" 2", "1", true},     {"1000", "254", true},
                     {"1e308", "254", true}, {"254", "254", false}, {"255", "254", true},
                 });
}

TEST(ScaleChoice, ScreenFactorsAreBoundedOneByOne)
{
    expectBounds(boundScreenScaleFactors,
                 {
                     {"2;1", "2;1", false},
                     {"DP-1=2;HDMI-1=1", "DP-1=2;HDMI-1=1", false},
                     {"0;x", "1;1", true},
                     {"DP-1=nan;HDMI-1=3", "DP-1=1;HDMI-1=3", true},
                     {"1000", "254", true},
                     {"2;", "2;", false},
                 });
}

TEST(ScaleChoice, AFontDpiGivesAScaleFromOne)
{
    expectBounds(boundFontDpi,
                 {
                     {"96", "96", false},
                     {"144", "144", false},
                     {"192", "192", false},
                     {"95", "96", true},
                     {"10", "96", true},
                     {"0", "96", true},
                     {"-96", "96", true},
                     {"nan", "96", true},
                     {"big", "96", true},
                     {"150.5", "151", true},
                     {"100000", "24384", true},
                     {"1e308", "24384", true},
                 });
}

TEST(ScaleChoice, TheLargestScaleThatFitsTheShorterSide)
{
    EXPECT_EQ(largestScaleThatFits(1024, 768, 129), 5);
    EXPECT_EQ(largestScaleThatFits(768, 1024, 129), 5);
    EXPECT_EQ(largestScaleThatFits(3840, 2160, 129), 16);
    EXPECT_EQ(largestScaleThatFits(774, 774, 129), 6); // exactly
    EXPECT_EQ(largestScaleThatFits(773, 2000, 129), 5);
    EXPECT_EQ(largestScaleThatFits(100, 100, 129), 1); // never below 1
    EXPECT_EQ(largestScaleThatFits(0, 0, 129), 1);
    EXPECT_EQ(largestScaleThatFits(32767 * 2, 32767 * 2, 129), kLargestScale);
}

TEST(ScaleChoice, TheNoticeNamesTheSettingsAndTheScaleUsed)
{
    EXPECT_EQ(scaleNotice({"QT_SCALE_FACTOR=\"nan\""}, 1, 5),
              "fumori: ignoring QT_SCALE_FACTOR=\"nan\": her scale is a whole number from 1 to 5 on this "
              "screen; using 1");
    EXPECT_EQ(
        scaleNotice({"QT_SCALE_FACTOR=\"3\"", "QT_SCREEN_SCALE_FACTORS=\"2\"", "QT_FONT_DPI=\"192\""}, 5, 5),
        "fumori: ignoring QT_SCALE_FACTOR=\"3\", QT_SCREEN_SCALE_FACTORS=\"2\" and QT_FONT_DPI=\"192\": "
        "her scale is a whole number from 1 to 5 on this screen; using 5");
    EXPECT_EQ(scaleNotice({}, 2, 2), "fumori: at the screen's own scale she would not fit on it; using 2");
}

} // namespace
} // namespace fumori
