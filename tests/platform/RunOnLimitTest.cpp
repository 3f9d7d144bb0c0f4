/*
 * Runs RunOnLimit over a table of layouts and compares the x coordinate it returns, the furthest
 * right that the control's text may reach. Obstacles and enclosing groups can only lower it from
 * the client width.
 */
#include "platform/RunOnLimit.h"

#include <gtest/gtest.h>

#include <vector>

namespace kitforge {
namespace {

TEST(RunOnLimit, StopsAtWhatStandsBesideTheControl) {
    struct Case {
        const char* name;
        std::vector<Rect> others;
        int expected;
    };
    // The control is always {20, 10, 60, 25} in a client area 300 wide.
    const Case cases[] = {
        {"nothing else", {}, 300},
        {"a control beside it", {{100, 5, 150, 20}}, 100},
        {"the nearest of two beside it", {{200, 10, 250, 25}, {120, 20, 150, 40}}, 120},
        {"a control beside it in other rows", {{100, 25, 150, 40}, {100, 0, 150, 10}}, 300},
        {"a control to its left", {{0, 10, 15, 25}}, 300},
        {"a control starting inside it", {{40, 10, 90, 25}}, 40},
        {"a group around it", {{10, 0, 200, 100}}, 190},
        {"a group around it and a control beside it", {{10, 0, 200, 100}, {150, 10, 180, 25}}, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The control goes in first because the call names it by index 0. An enclosing group
        // mirrors its left margin: 200 - (20 - 10) = 190.
        std::vector<Rect> controls{{20, 10, 60, 25}};
        controls.insert(controls.end(), c.others.begin(), c.others.end());
        EXPECT_EQ(RunOnLimit(controls, 0, 300), c.expected);
    }
}

}  // namespace
}  // namespace kitforge
