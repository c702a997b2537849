// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "startup/OnceFilter.h"

#include <gtest/gtest.h>

#include <string>

namespace fumori {
namespace {

// Checks that the filter lets a text through the first time and refuses it afterwards, and that it
// stops letting new texts through once it remembers kRemembered of them.
TEST(OnceFilter, EachTextPassesOnce)
{
    OnceFilter filter;
    EXPECT_TRUE(filter.firstTime("QPainter::begin: Paint device returned engine == 0"));
    EXPECT_TRUE(filter.firstTime("QWidget::paintEngine: Should no longer be called"));
    for (int i = 0; i < 1000; ++i) {
        EXPECT_FALSE(filter.firstTime("QPainter::begin: Paint device returned engine == 0"));
        EXPECT_FALSE(filter.firstTime("QWidget::paintEngine: Should no longer be called"));
    }
}

TEST(OnceFilter, AStreamOfChangingTextsStopsAtTheBound)
{
    // A fresh filter, since the count below must start from an empty memory. Each true adds one to
    // passed.
    OnceFilter filter;
    std::size_t passed = 0;
    for (int i = 0; i < 10000; ++i)
        passed += filter.firstTime("frame " + std::to_string(i) + " late");
    EXPECT_EQ(passed, OnceFilter::kRemembered);
    // A full filter refuses even a text it has never seen; it doesn't forget old ones to make
    // room.
    EXPECT_FALSE(filter.firstTime("something new"));
}

} // namespace
} // namespace fumori
