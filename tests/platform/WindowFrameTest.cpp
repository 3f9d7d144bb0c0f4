/*
 * Takes the margins between one window's frame and client area, applies them to another frame, and
 * then measures the result again. The two functions must therefore undo each other.
 */
#include "platform/WindowFrame.h"

#include <gtest/gtest.h>

namespace kitforge {
namespace {

TEST(WindowFrame, ClientAreaSitsInsideTheFrameByTheMarginsOfAnotherWindow) {
    struct Case {
        const char* name;
        Rect sampleFrame;
        Rect sampleClient;
        Rect frame;
        Rect expectedClient;
    };
    const Case cases[] = {
        {"no frame",
         {10, 20, 110, 70},
         {10, 20, 110, 70},
         {300, 200, 400, 250},
         {300, 200, 400, 250}},
        // A title bar of 20 and a border of 1 on the left, 2 on the other sides.
        {"title bar and borders",
         {507, 285, 1092, 615},
         {508, 305, 1090, 613},
         {509, 325, 1094, 655},
         {510, 345, 1092, 653}},
        {"frame partly off the desktop",
         {0, 0, 100, 100},
         {4, 24, 96, 96},
         {-50, -30, 50, 70},
         {-46, -6, 46, 66}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the title bar case the margins are 1 left, 20 top, 2 right and 2 bottom, so the frame
        // {509, 325, 1094, 655} shrinks to {510, 345, 1092, 653}.
        const FrameMargins margins = MarginsBetween(c.sampleFrame, c.sampleClient);
        const Rect client = ClientRectIn(c.frame, margins);
        EXPECT_EQ(client, c.expectedClient);
        EXPECT_EQ(MarginsBetween(c.frame, client), margins) << "the frame fits round it again";
    }
}

}  // namespace
}  // namespace kitforge
