/*
 * Checks where the help window goes for a given wizard and screen, as plain rectangles without
 * opening a window. It takes the wizard's height and top edge, prefers the right side, then the
 * left, and is moved or shrunk to stay on the screen.
 */
#include "platform/HelpWindowPlacement.h"

#include <gtest/gtest.h>

namespace kitforge {
namespace {

struct PlacementCase {
    const char* name;
    Rect wizard;
    Rect screen;
    Rect expected;
};

TEST(HelpWindowPlacement, PutsTheWindowBesideTheWizardWhereTheScreenLeavesRoom) {
    // 400 pixels wide, no narrower than 250.
    const Rect screen{0, 0, 1920, 1080};
    // For the narrowed case the right side has 1200 - 880 = 320 pixels and the left 200, so the
    // window is 320 wide. With 60 on both sides, less than 250, it keeps its 400 and covers part
    // of the wizard at the screen's right edge.
    const PlacementCase cases[] = {
        {"room on the right", {600, 300, 1280, 640}, screen, {1280, 300, 1680, 640}},
        {"room only on the left", {1300, 300, 1900, 640}, screen, {900, 300, 1300, 640}},
        {"narrowed on the roomier side",
         {200, 100, 880, 440},
         {0, 0, 1200, 800},
         {880, 100, 1200, 440}},
        {"narrowed on the left", {350, 100, 1030, 440}, {0, 0, 1200, 800}, {0, 100, 350, 440}},
        {"no room on either side", {60, 0, 740, 340}, {0, 0, 800, 600}, {400, 0, 800, 340}},
        {"a wizard partly off the bottom of the screen",
         {600, 900, 1280, 1240},
         screen,
         {1280, 740, 1680, 1080}},
        {"a wizard above the top of the screen",
         {600, -50, 1280, 290},
         screen,
         {1280, 0, 1680, 340}},
        {"a screen that does not start at 0",
         {-1500, 100, -820, 440},
         {-1920, 0, 0, 1080},
         {-820, 100, -420, 440}},
        {"a screen smaller than the window", {0, 0, 300, 500}, {0, 0, 320, 240}, {0, 0, 320, 240}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect placed = PlaceHelpWindow(c.wizard, 400, 250, c.screen);
        EXPECT_EQ(placed, c.expected)
            << placed.left << "," << placed.top << " - " << placed.right << "," << placed.bottom;
    }
}

}  // namespace
}  // namespace kitforge
