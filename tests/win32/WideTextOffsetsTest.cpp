#include "platform/windows/WideText.h"

#include <gtest/gtest.h>

#include <string>

namespace kitforge {
namespace {

// Controls count UTF-16 units, the framework bytes of UTF-8: an edit selection must come back
// where it was set, also around characters that take several bytes or two units.
TEST(WideTextOffsets, MapUnitPositionsToByteOffsetsAndBack) {
    struct Case {
        const char* name;
        std::string text;
        int unit;
        int byte;
    };
    const Case cases[] = {
        {"start", "abc", 0, 0},
        {"ASCII", "abc", 2, 2},
        {"end", "abc", 3, 3},
        {"after two-byte letters", "\xc3\xa9t\xc3\xa9", 2, 3},
        {"after a three-byte sign",
         "\xe2\x82\xac"
         "5",
         1, 3},
        {"after a surrogate pair", "\xf0\x9f\x93\x81x", 2, 4},
        {"after a byte that is no UTF-8", "\xe9t", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring wide = WideFromText(c.text);
        EXPECT_EQ(ByteOffsetOfUnit(wide, c.unit), c.byte);
        EXPECT_EQ(UnitOfByteOffset(wide, c.byte), c.unit);
    }
}

TEST(WideTextOffsets, APositionInsideACharacterOrPastTheEndStandsForItsEnd) {
    const std::wstring pair = WideFromText("\xf0\x9f\x93\x81x");
    EXPECT_EQ(ByteOffsetOfUnit(pair, 1), 4) << "between the two units of a pair";
    EXPECT_EQ(UnitOfByteOffset(pair, 2), 2) << "inside the pair's four bytes";
    EXPECT_EQ(ByteOffsetOfUnit(pair, 99), 5);
    EXPECT_EQ(UnitOfByteOffset(pair, 99), 3);
    EXPECT_EQ(ByteOffsetOfUnit(pair, -1), 0);
}

}  // namespace
}  // namespace kitforge
