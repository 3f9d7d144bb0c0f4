/*
 * Checks how far a control's content may run on to the right or down before it meets another
 * control, the inner edge of a group around it or the end of the client area. Both functions take
 * all the rectangles, the index of the control in question and the client area's size, and the
 * nearest obstacle wins.
 */
#include "platform/RunOnLimit.h"

#include <gtest/gtest.h>

#include <vector>

namespace kitforge {
namespace {

// Rectangles are left, top, right, bottom, and touching edges do not overlap: one starting at y 25
// is not beside a control that ends there. A group keeps the same margin on both sides: 20 - 10 =
// 10 on the left, so the limit is 200 - 10 = 190.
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
        // The control under test goes in first, which is why index 0 is passed.
        std::vector<Rect> controls{{20, 10, 60, 25}};
        controls.insert(controls.end(), c.others.begin(), c.others.end());
        EXPECT_EQ(RunOnLimit(controls, 0, 300), c.expected);
    }
}

// The same rules turned downwards, with shared columns in place of rows. The group's margin is 10
// - 0 = 10 at the top, so the limit is 100 - 10 = 90.
TEST(RunDownLimit, StopsAtWhatStandsBelowTheControl) {
    struct Case {
        const char* name;
        std::vector<Rect> others;
        int expected;
    };
    // The control is always {20, 10, 60, 25} in a client area 200 high.
    const Case cases[] = {
        {"nothing else", {}, 200},
        {"a control below it", {{30, 40, 80, 50}}, 40},
        {"the nearest of two below it", {{0, 90, 30, 99}, {50, 30, 90, 40}}, 30},
        {"a control below it in other columns", {{60, 30, 90, 40}, {0, 30, 20, 40}}, 200},
        {"a control above it", {{20, 0, 60, 8}}, 200},
        {"a control starting inside it", {{20, 20, 60, 30}}, 20},
        {"a group around it", {{10, 0, 200, 100}}, 90},
        {"a group around it and a control below it", {{10, 0, 200, 100}, {20, 50, 60, 60}}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Rect> controls{{20, 10, 60, 25}};
        controls.insert(controls.end(), c.others.begin(), c.others.end());
        EXPECT_EQ(RunDownLimit(controls, 0, 200), c.expected);
    }
}

}  // namespace
}  // namespace kitforge
