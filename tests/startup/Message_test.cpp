// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/Message.h"

#include <gtest/gtest.h>

#include <string>

namespace fumori {
namespace {

TEST(Message, EveryLineBeginsWithHerCommandsName)
{
    EXPECT_EQ(messageLine("takes no command line; ignoring the arguments"),
              "fumori: takes no command line; ignoring the arguments");
    EXPECT_EQ(messageLine(""), "fumori: ");
}

// What the user set comes back as text she can read: no control character
// reaches the terminal, so nothing clears or retitles it and the line stays
// one line; a byte that is not UTF-8 is shown too, since a terminal may read
// a lone 0x9b as the start of a control sequence.
TEST(Message, AnEchoedValueShowsItsControlCharactersAndStrayBytes)
{
    const struct {
        std::string value;
        std::string shown;
    } cases[] = {
        {"\x1b[2J2", "\\e[2J2"},
        {"\x1b]0;owned\a:0", "\\e]0;owned\\x07:0"},
        {"1\n2\r3\t4", "1\\n2\\r3\\t4"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7f\x01\x1f", "\\x7f\\x01\\x1f"},
        {"\xc2\x9b"
         "2J",
         "\\u009b2J"},
        {"\x9b"
         "2J",
         "\\x9b2J"},
        {"\xff\xc0\xaf\xed\xa0\x80", "\\xff\\xc0\\xaf\\xed\\xa0\\x80"},
        {"\xe3\x81", "\\xe3\\x81"},
        {"a\\b\"c", "a\\\\b\\\"c"},
        {"ｺﾏﾝﾄﾞ? ok:1.0", "ｺﾏﾝﾄﾞ? ok:1.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(echoed("DISPLAY", c.value), "DISPLAY=\"" + c.shown + "\"") << c.shown;
        EXPECT_EQ(inQuotes(c.value), "\"" + c.shown + "\"") << c.shown;
    }
    // Cut first, then shown: sixty escapes make a longer line, not a cut one.
    const std::string escapes(61, '\x1b');
    std::string shown;
    for (int i = 0; i < 60; ++i)
        shown += "\\e";
    EXPECT_EQ(echoed("QT_FONT_DPI", escapes), "QT_FONT_DPI=\"" + shown + "…\"");
}

TEST(Message, AMessageIsFilledInPlaceByPlace)
{
    EXPECT_EQ(filled("{} has {}-bit colour", {"the X screen on DISPLAY=\":1\"", "8"}),
              "the X screen on DISPLAY=\":1\" has 8-bit colour");
    // A value is put in as it is, even one that looks like a place.
    EXPECT_EQ(filled("using {} of {}", {"{}", "5"}), "using {} of 5");
    EXPECT_EQ(filled("{}{}", {"a", "b"}), "ab");
    // Places left over stay as they are; values left over are dropped.
    EXPECT_EQ(filled("from {} to {}", {"1"}), "from 1 to {}");
    EXPECT_EQ(filled("no place", {"x"}), "no place");
}

TEST(Message, ALineIsOneLineWhateverItSays)
{
    EXPECT_EQ(messageLine("the screen \x1b[2Jx\nhas 8-bit colour"),
              "fumori: the screen \\e[2Jx\\nhas 8-bit colour");
    // Only control characters: a message quoting a value is not quoted twice.
    EXPECT_EQ(messageLine("ignoring " + echoed("QT_SCALE_FACTOR", "\x1b\\")),
              "fumori: ignoring QT_SCALE_FACTOR=\"\\e\\\\\"");
}

TEST(Message, AnEchoedValueIsCutAfterSixtyCharacters)
{
    const std::string sixty(60, 'x');
    EXPECT_EQ(echoed("QT_SCALE_FACTOR", "nan"), "QT_SCALE_FACTOR=\"nan\"");
    EXPECT_EQ(echoed("QT_SCALE_FACTOR", ""), "QT_SCALE_FACTOR=\"\"");
    EXPECT_EQ(echoed("DISPLAY", sixty), "DISPLAY=\"" + sixty + "\"");
    EXPECT_EQ(echoed("DISPLAY", sixty + "y"), "DISPLAY=\"" + sixty + "…\"");
    std::string factors;
    for (int i = 0; i < 2500; ++i)
        factors += "x;";
    EXPECT_EQ(echoed("QT_SCREEN_SCALE_FACTORS", factors),
              "QT_SCREEN_SCALE_FACTORS=\"" + factors.substr(0, 60) + "…\"");
    // Characters, not bytes: no character is cut in two.
    std::string wide;
    for (int i = 0; i < 61; ++i)
        wide += "の";
    EXPECT_EQ(echoed("DISPLAY", wide), "DISPLAY=\"" + wide.substr(0, 60 * 3) + "…\"");
    EXPECT_EQ(echoed("DISPLAY", wide.substr(0, 60 * 3)), "DISPLAY=\"" + wide.substr(0, 60 * 3) + "\"");
}

} // namespace
} // namespace fumori
