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
