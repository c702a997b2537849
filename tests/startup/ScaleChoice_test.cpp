// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/ScaleChoice.h"

#include <QtGlobal>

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
    expectBounds(
        boundScaleFactor,
        {
            {"1", "1", false},     {"2", "2", false},      {"3.0", "3", false},   {"2.5", "3", true},
            {"2.49", "2", true},   {"1.4", "1", true},     {"0.5", "1", true},    {"0", "1", true},
            {"-1", "1", true},     {"-0", "1", true},      {"nan", "1", true},    {"inf", "1", true},
            {"-inf", "1", true},   {"abc", "1", true},     {"", "1", true},       {"2x", "1", true},
            {"1000", "254", true}, {"1e308", "254", true}, {"254", "254", false}, {"255", "254", true},
        });
}

TEST(ScaleChoice, AFactorIsReadAsTheToolkitReadsIt)
{
    // QString::toDouble: blanks around the number are ignored, within it
    // they are not; a sign and a bare point are the C locale's form.
    expectBounds(boundScaleFactor,
                 {
                     {" 2", "2", false},
                     {"2 ", "2", false},
                     {"\t3\n", "3", false},
                     {" 2.5 ", "3", true},
                     {"2 2", "1", true},
                     {" ", "1", true},
                     {"+2", "2", false},
                     {"2.", "2", false},
                     {"1,5", "1", true},
                     {"0x2", "1", true},
                 });
    expectBounds(boundScreenScaleFactors,
                 {
                     {" 2; 1", " 2; 1", false},
                     {"DP-1= 2;HDMI-1=1 ", "DP-1= 2;HDMI-1=1 ", false},
                     // The name is all before the last '='.
                     {"a=b=2", "a=b=2", false},
                 });
    // qEnvironmentVariableIntValue: a whole number in C's notation, blanks
    // around it ignored, at most 13 characters.
    expectBounds(boundFontDpi,
                 {
                     {" 192", "192", false},
                     {"144\t", "144", false},
                     {"0x90", "0x90", false},
                     {"0220", "0220", false},
                     {"96.0", "96", true},
                     {"          192", "          192", false},
                     {"           192", "192", true},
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

TEST(ScaleChoice, TheDeviceSizeIsWhatTheRoundedLogicalSizeAllows)
{
    // Qt rounds device / scale to the nearest whole logical pixel, halves up.
    EXPECT_EQ(deviceSpan(768, 1).least, 768);
    EXPECT_EQ(deviceSpan(768, 1).most, 768);
    EXPECT_EQ(deviceSpan(384, 2).least, 767);
    EXPECT_EQ(deviceSpan(384, 2).most, 768);
    EXPECT_EQ(deviceSpan(3, 254).least, 635); // 768 at 254: anything from 635
    EXPECT_EQ(deviceSpan(3, 254).most, 888);
    EXPECT_EQ(deviceSpan(256, 3).least, 767);
    EXPECT_EQ(deviceSpan(256, 3).most, 769);
    EXPECT_EQ(deviceSpan(0, 254).least, 0);
    for (int device = 0; device < 2000; ++device)
        for (const double scale : {1.0, 2.0, 3.0, 7.0, 254.0}) {
            // As QScreen::size() has it from the platform's device size.
            const int logical = qRound(device * (qreal(1) / scale));
            const DeviceSpan span = deviceSpan(logical, scale);
            ASSERT_TRUE(span.least <= device && device <= span.most) << device << " at " << scale;
        }

    // The windowing system's word where it agrees; else the least.
    EXPECT_EQ(deviceSize(4, 3, 254, {{1024, 768}}), (DeviceSize{1024, 768}));
    EXPECT_EQ(deviceSize(4, 3, 254, {}), (DeviceSize{889, 635}));
    EXPECT_EQ(deviceSize(512, 384, 2, {{1024, 768}}), (DeviceSize{1024, 768}));
    // One X screen over two monitors is larger than the primary monitor.
    EXPECT_EQ(deviceSize(400, 300, 2, {{1600, 600}}), (DeviceSize{799, 599}));
    EXPECT_EQ(deviceSize(400, 300, 2, {{1600, 600}, {800, 600}}), (DeviceSize{800, 600}));
}

TEST(ScaleChoice, TheNoticeNamesTheSettingsAndTheScaleUsed)
{
    EXPECT_EQ(scaleNotice({"QT_SCALE_FACTOR=\"nan\""}, 1, 5),
              "ignoring QT_SCALE_FACTOR=\"nan\": her scale is a whole number from 1 to 5 on this "
              "screen; using 1");
    EXPECT_EQ(
        scaleNotice({"QT_SCALE_FACTOR=\"3\"", "QT_SCREEN_SCALE_FACTORS=\"2\"", "QT_FONT_DPI=\"192\""}, 5, 5),
        "ignoring QT_SCALE_FACTOR=\"3\", QT_SCREEN_SCALE_FACTORS=\"2\" and QT_FONT_DPI=\"192\": "
        "her scale is a whole number from 1 to 5 on this screen; using 5");
    EXPECT_EQ(scaleNotice({}, 2, 2), "at the screen's own scale she would not fit on it; using 2");
}

} // namespace
} // namespace fumori
