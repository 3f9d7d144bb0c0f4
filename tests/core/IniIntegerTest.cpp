/*
 * Runs ParseIniInteger over a table of strings and compares each result with an optional int. The
 * cases fix three outcomes: a number, held at INT_MAX or INT_MIN when the digits go past either
 * end; 0 when text is there but no number starts it; and nothing when the text is empty or blank.
 */
#include "options/IniInteger.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace kitforge {
namespace {

struct Case {
    const char* name;
    std::string value;
    std::optional<int> expected;  // nothing: the caller's default applies
};

TEST(IniIntegerParse, ReadsSignAndDigitsUpToTheFirstOtherCharacter) {
    // "0x1F" gives 0 because reading stops at the x, just as "12ab" gives 12.
    const Case cases[] = {
        {"plain", "42", 42},
        {"leading blanks of every kind", " \t\v\f7", 7},
        {"plus sign", "+5", 5},
        {"minus sign", "-12", -12},
        {"leading zeros", "007", 7},
        {"stops at a letter", "12ab", 12},
        {"stops at an inner blank", "1 2", 1},
        {"trailing blanks", "5  ", 5},
        {"no digits", "abc", 0},
        {"sign alone", "-", 0},
        {"blank after the sign", "- 5", 0},
        {"hexadecimal is not read", "0x1F", 0},
        {"largest int", "2147483647", INT_MAX},
        {"one beyond saturates", "2147483648", INT_MAX},
        {"far beyond saturates", "99999999999999999999999999999", INT_MAX},
        {"smallest int", "-2147483648", INT_MIN},
        {"one below saturates", "-2147483649", INT_MIN},
        {"far below saturates", "-99999999999999999999999999999", INT_MIN},
        {"empty", "", std::nullopt},
        {"only blanks", " \t ", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseIniInteger(c.value), c.expected);
    }
}

}  // namespace
}  // namespace kitforge
