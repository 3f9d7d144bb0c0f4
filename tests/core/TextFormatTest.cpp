/*
 * Checks that FormatText replaces %s markers from left to right, also when markers and arguments
 * differ in number.
 */
#include "base/TextFormat.h"

#include <gtest/gtest.h>

namespace kitforge {
namespace {

TEST(TextFormat, FillsEachMarkerInOrderWithTheArgumentsAsTheyStand) {
    EXPECT_EQ(FormatText("Welcome to the %s Utility", {"Site"}), "Welcome to the Site Utility");
    EXPECT_EQ(FormatText("from \"%s\" to \"%s\".", {"/a/", "/b/"}), "from \"/a/\" to \"/b/\".");
    EXPECT_EQ(FormatText("%s", {"100%s"}), "100%s") << "an argument is never read as a format";
    // A marker left without an argument stays in the text as it is.
    EXPECT_EQ(FormatText("%s and %s", {"one"}), "one and %s");
    EXPECT_EQ(FormatText("no marker", {"x"}), "no marker");
}

}  // namespace
}  // namespace kitforge
