// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "logic/Drag.h"

#include <gtest/gtest.h>

namespace fumori {
namespace {

TEST(Drag, ReleaseMovesByThePointersTravel)
{
    MascotState s;
    // Window at (3000, 4500) twips; pressed 30 px right and 20 px down in it,
    // released 100 px further right and 45 px higher.
    Form_MouseDown_Left(s, {3000, 4500}, {450, 300});
    const TwipPoint to = Form_Mouseup_Left(s, {450 + 1500, 300 - 675});
    EXPECT_EQ(to.x, 3000 + 1500);
    EXPECT_EQ(to.y, 4500 - 675);

    // Released where it was pressed: the window stays.
    const TwipPoint same = Form_Mouseup_Left(s, {450, 300});
    EXPECT_EQ(same.x, 3000);
    EXPECT_EQ(same.y, 4500);
}

} // namespace
} // namespace fumori
