#include "platform/DialogUnits.h"

#include <gtest/gtest.h>

namespace kitforge {
namespace {

TEST(DialogUnits, BaseUnitsAreTheRoundedLetterAverageAndTheFontHeight) {
    EXPECT_EQ(BaseUnitsFromLetters(52 * 6, 13).horizontal, 6);
    EXPECT_EQ(BaseUnitsFromLetters(333, 13).horizontal, 6) << "6.40 rounds down";
    EXPECT_EQ(BaseUnitsFromLetters(338, 13).horizontal, 7) << "6.50 rounds up";
    EXPECT_EQ(BaseUnitsFromLetters(333, 13).vertical, 13);
}

TEST(DialogUnits, EachEdgeMapsOnItsOwnWithRounding) {
    const BaseUnits units{6, 13};
    // 12,75 120x12 with 6x13: x 12*6/4 = 18, y 75*13/8 = 121.875 -> 122, right 132*6/4 = 198,
    // bottom 87*13/8 = 141.375 -> 141.
    EXPECT_EQ(DialogRectToPixels(12, 75, 120, 12, units), (Rect{18, 122, 198, 141}));
    EXPECT_EQ(HorizontalUnitsToPixels(388, units), 582);
    EXPECT_EQ(VerticalUnitsToPixels(202, units), 328);
    EXPECT_EQ(HorizontalUnitsToPixels(1, BaseUnits{7, 15}), 2) << "1.75 rounds to 2";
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
