#include "platform/DialogUnits.h"

#include <gtest/gtest.h>

#include <string>

namespace kitforge {
namespace {

TEST(DialogUnits, BaseUnitsAreTheRoundedLetterAverageAndTheLineHeight) {
    EXPECT_EQ(BaseUnitsFromLetters(52 * 6, 13).horizontal, 6);
    EXPECT_EQ(BaseUnitsFromLetters(333, 13).horizontal, 6) << "6.40 rounds down";
    EXPECT_EQ(BaseUnitsFromLetters(338, 13).horizontal, 7) << "6.50 rounds up";
    EXPECT_EQ(BaseUnitsFromLetters(333, 13).vertical, 13);
}

TEST(DialogUnits, OriginAndSizeMapEachWithRounding) {
    const BaseUnits units{6, 13};
    // 12,75 120x12 with 6x13: x 12*6/4 = 18, y 75*13/8 = 121.875 -> 122, width 120*6/4 = 180,
    // height 12*13/8 = 19.5 -> 20, so right 198 and bottom 142 (the bottom edge mapped on its
    // own, 87*13/8 = 141.375, would give 141).
    EXPECT_EQ(DialogRectToPixels(12, 75, 120, 12, units), (Rect{18, 122, 198, 142}));
    EXPECT_EQ(HorizontalUnitsToPixels(388, units), 582);
    EXPECT_EQ(VerticalUnitsToPixels(202, units), 328);
    EXPECT_EQ(HorizontalUnitsToPixels(1, BaseUnits{7, 15}), 2) << "1.75 rounds to 2";
}

TEST(DialogUnits, EdgesFollowFromTheRoundedOriginAndSize) {
    struct Case {
        const char* name;
        int x;
        int y;
        int width;
        int height;
        Rect expected;
    };
    // Base units 6x13. The first two come out differently when the far edges are mapped on
    // their own.
    const Case cases[] = {
        // y 5*13/8 = 8.125 -> 8, height 7*13/8 = 11.375 -> 11; the bottom edge on its own,
        // 12*13/8 = 19.5, would round to 20.
        {"height", 0, 5, 4, 7, Rect{0, 8, 6, 19}},
        // x 7*6/4 = 10.5 -> 11, width 9*6/4 = 13.5 -> 14; the right edge on its own, 16*6/4,
        // is 24.
        {"width", 7, 0, 9, 8, Rect{11, 0, 25, 13}},
        // Left of and above the client area, halves round away from zero: x -3*6/4 = -4.5 ->
        // -5, y -3*13/8 = -4.875 -> -5, width 1.5 -> 2, height 1.625 -> 2.
        {"negative origin", -3, -3, 1, 1, Rect{-5, -5, -3, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DialogRectToPixels(c.x, c.y, c.width, c.height, BaseUnits{6, 13}), c.expected);
    }
}

TEST(DialogUnits, AControlsSizeDoesNotDependOnWhereItSits) {
    // Two controls of one size in units come out of one size in pixels at every position.
    const BaseUnits units{6, 13};
    const Rect first = DialogRectToPixels(0, 0, 9, 7, units);
    for (int position = 1; position < 16; ++position) {
        SCOPED_TRACE("position " + std::to_string(position));
        const Rect moved = DialogRectToPixels(position, position, 9, 7, units);
        EXPECT_EQ(moved.Width(), first.Width());
        EXPECT_EQ(moved.Height(), first.Height());
    }
}

TEST(DialogUnits, ALargerFontMakesALargerLayout) {
    const Rect small = DialogRectToPixels(74, 171, 64, 22, BaseUnits{6, 13});
    const Rect large = DialogRectToPixels(74, 171, 64, 22, BaseUnits{9, 20});
    EXPECT_GT(large.Width(), small.Width());
    EXPECT_GT(large.Height(), small.Height());
    EXPECT_GT(large.left, small.left);
}

}  // namespace
}  // namespace kitforge
