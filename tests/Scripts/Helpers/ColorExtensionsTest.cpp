/*
 * Checks that replacing a colour's alpha leaves its red, green and blue as they were.
 */
#include "Scripts/Helpers/Extensions/ColorExtensions.h"

#include <gtest/gtest.h>

using Platform::Color;
namespace ColorExtensions = Harvest::ColorExtensions;

TEST(ColorExtensions, SetAlphaKeepsTheColour) {
    EXPECT_EQ(ColorExtensions::SetAlpha({0.1f, 0.2f, 0.3f, 1}, 0.25f), Color(0.1f, 0.2f, 0.3f, 0.25f));
}
