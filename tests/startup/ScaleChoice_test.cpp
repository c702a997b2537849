// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/ScaleChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace fumori {
namespace {

// Pins down how the three scaling settings, read as text, are bounded to a whole scale from 1 to
// 250, and what is reported about them. Tables of cases go through expectBounds, which checks the
// text that comes back and whether it was altered; a separate table checks the scale each setting
// yields. The remaining tests cover the largest scale that fits a screen, the limit that the
// window's size puts on it, and the exact wording of the notice and the failure message.
struct Case {
    const char* given;
    // Compared only when changed is true. In a row such as "3.0", "3", false the value expected
    // back is "3.0", so this column then merely shows the number meant.
    const char* used;
    bool changed;
};

// Taking the bounding function as a pointer lets one loop serve all three settings, which share a
// signature.
void expectBounds(BoundedSetting (*bound)(std::string_view), const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        const BoundedSetting got = bound(c.given);
        // An acceptable setting must come back character for character, blanks included: " 2"
        // stays " 2" and is not tidied to "2".
        EXPECT_EQ(got.value, c.changed ? c.used : c.given) << c.given;
        EXPECT_EQ(got.changed, c.changed) << c.given;
    }
}

TEST(ScaleChoice, AScaleFactorBecomesTheNearestWholeOneFromOne)
{
    // Halves round up, so "2.5" gives 3 while "2.49" gives 2. Text that is no finite number falls
    // to 1, "inf" included, whereas "1e308" is finite and is cut to 250.
    expectBounds(
        boundScaleFactor,
        {
            {"1", "1", false},     {"2", "2", false},      {"3.0", "3", false},   {"2.5", "3", true},
            {"2.49", "2", true},   {"1.4", "1", true},     {"0.5", "1", true},    {"0", "1", true},
            {"-1", "1", true},     {"-0", "1", true},      {"nan", "1", true},    {"inf", "1", true},
            {"-inf", "1", true},   {"abc", "1", true},     {"", "1", true},       {"2x", "1", true},
            {"1000", "250", true}, {"1e308", "250", true}, {"250", "250", false}, {"251", "250", true},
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
    // An accepted list keeps its blanks and screen names as they were given.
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
    // Only the bad factor is replaced: in "DP-1=nan;HDMI-1=3" the first name and the whole second
    // entry survive. The empty entry after the semicolon in "2;" is left alone, although an empty
    // scale factor on its own becomes 1.
    expectBounds(boundScreenScaleFactors,
                 {
                     {"2;1", "2;1", false},
                     {"DP-1=2;HDMI-1=1", "DP-1=2;HDMI-1=1", false},
                     {"0;x", "1;1", true},
                     {"DP-1=nan;HDMI-1=3", "DP-1=1;HDMI-1=3", true},
                     {"1000", "250", true},
                     {"2;", "2;", false},
                 });
}

TEST(ScaleChoice, AFontDpiGivesAScaleFromOne)
{
    // The bounds are 96 times the scale's own: 96 x 1 = 96 and 96 x 250 = 24000. Between them any
    // whole number stands, so 144 is kept, and a fraction is rounded to a whole DPI, not to a
    // multiple of 96.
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
                     {"100000", "24000", true},
                     {"1e308", "24000", true},
                 });
}

TEST(ScaleChoice, TheLargestScaleThatFitsTheShorterSide)
{
    // 5 x 129 = 645 fits into 768, but 6 x 129 = 774 does not.
    EXPECT_EQ(largestScaleThatFits(1024, 768, 129), 5);
    EXPECT_EQ(largestScaleThatFits(768, 1024, 129), 5);
    EXPECT_EQ(largestScaleThatFits(3840, 2160, 129), 16);
    EXPECT_EQ(largestScaleThatFits(774, 774, 129), 6); // exactly
    // One pixel short of 774, so the scale drops to 5 however long the other side is.
    EXPECT_EQ(largestScaleThatFits(773, 2000, 129), 5);
    EXPECT_EQ(largestScaleThatFits(100, 100, 129), 1); // never below 1
    EXPECT_EQ(largestScaleThatFits(0, 0, 129), 1);
    // 65534 / 129 would allow 508, so the cap decides here.
    EXPECT_EQ(largestScaleThatFits(32767 * 2, 32767 * 2, 129), kLargestScale);
}

TEST(ScaleChoice, TheLargestScaleKeepsHerWindowInsideX11sCoordinates)
{
    // Her window is 131 px square, frame and all: 250 x 131 = 32750.
    EXPECT_EQ(kWindowPixels, 131);
    EXPECT_EQ(kLargestScale, 250);
    EXPECT_LE(kLargestScale * kWindowPixels, 32767);
    // 251 x 131 = 32881 is past the limit, which makes 250 the largest scale possible; a change to
    // either constant has to keep both inequalities true.
    EXPECT_GT((kLargestScale + 1) * kWindowPixels, 32767);
}

TEST(ScaleChoice, EachSettingGivesTheScaleTheToolkitTakesFromIt)
{
    struct ScaleCase {
        BoundedSetting (*bound)(std::string_view);
        const char* given;
        int scale;
    };
    // At 96 DPI to a scale of 1, 144 is 1.5 and gives 2, 240 is 2.5 and gives 3, and 0x120 is 288,
    // exactly 3.
    const ScaleCase cases[] = {
        {boundScaleFactor, "2", 2},
        {boundScaleFactor, "2.5", 3},
        {boundScaleFactor, "nan", 1},
        {boundScaleFactor, "1000", kLargestScale},
        // A list: the largest of its factors, whichever screen is the primary one.
        {boundScreenScaleFactors, "DP-1=2;HDMI-1=3", 3},
        {boundScreenScaleFactors, "1;x", 1},
        {boundScreenScaleFactors, "", 1},
        // The toolkit rounds a DPI's scale to the nearest whole one, halves up.
        {boundFontDpi, "144", 2},
        {boundFontDpi, "192", 2},
        {boundFontDpi, "240", 3},
        {boundFontDpi, "95", 1},
        {boundFontDpi, "0x120", 3},
        {boundFontDpi, "100000", kLargestScale},
    };
    for (const ScaleCase& c : cases)
        EXPECT_EQ(c.bound(c.given).scale, c.scale) << c.given;
}

TEST(ScaleChoice, TheNoticeNamesTheSettingsAndTheScaleUsed)
{
    // The settings are passed in already written as NAME="value"; the notice only joins them, with
    // commas and a final "and" when there are several.
    EXPECT_EQ(scaleNotice({"QT_SCALE_FACTOR=\"nan\""}, 1, 5),
              "ignoring QT_SCALE_FACTOR=\"nan\": her scale is a whole number from 1 to 5 on this "
              "screen; using 1");
    EXPECT_EQ(
        scaleNotice({"QT_SCALE_FACTOR=\"3\"", "QT_SCREEN_SCALE_FACTORS=\"2\"", "QT_FONT_DPI=\"192\""}, 5, 5),
        "ignoring QT_SCALE_FACTOR=\"3\", QT_SCREEN_SCALE_FACTORS=\"2\" and QT_FONT_DPI=\"192\": "
        "her scale is a whole number from 1 to 5 on this screen; using 5");
    // Where the screen was not known before the toolkit opened it.
    EXPECT_EQ(scaleNotice({"QT_SCALE_FACTOR=\"2.5\""}, 3, std::nullopt),
              "ignoring QT_SCALE_FACTOR=\"2.5\": her scale is a whole number from 1 to 250; using 3");
}

TEST(ScaleChoice, TheFailureNamesTheScaleAndWhereItCameFrom)
{
    EXPECT_EQ(scaleFailure({"QT_SCALE_FACTOR=\"1000\""}, 250),
              "her scale of 250 (from QT_SCALE_FACTOR=\"1000\") makes her larger than the screen; start her "
              "with QT_ENABLE_HIGHDPI_SCALING=0 and a smaller whole QT_SCALE_FACTOR");
    // With no setting to blame, the scale is put down to the screen itself.
    EXPECT_EQ(scaleFailure({}, 4),
              "her scale of 4 (the screen's own) makes her larger than the screen; start her with "
              "QT_ENABLE_HIGHDPI_SCALING=0 and a smaller whole QT_SCALE_FACTOR");
}

} // namespace
} // namespace fumori
