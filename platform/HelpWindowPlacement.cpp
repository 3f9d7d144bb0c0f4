/*
 * Works on rectangles alone: it settles the height and top first, then tries the right side, the
 * left side and last the roomier one.
 */
#include "platform/HelpWindowPlacement.h"

#include <algorithm>

namespace kitforge {

Rect PlaceHelpWindow(const Rect& wizard, int width, int minimumWidth, const Rect& screen) {
    const int height = std::min(wizard.Height(), screen.Height());
    // The height was cut to the screen's first, so the upper bound cannot fall below the lower
    // one, which std::clamp requires.
    const int top = std::clamp(wizard.top, screen.top, screen.bottom - height);
    const int roomRight = screen.right - wizard.right;
    const int roomLeft = wizard.left - screen.left;
    width = std::min(width, screen.Width());
    if (roomRight >= width) {
        return Rect{wizard.right, top, wizard.right + width, top + height};
    }
    if (roomLeft >= width) {
        return Rect{wizard.left - width, top, wizard.left, top + height};
    }
    const bool right = roomRight >= roomLeft;
    const int room = std::max(roomRight, roomLeft);
    // With a screen from 0 to 1000, a wizard from 300 to 800 and a width of 400, the rooms are 300
    // left and 200 right. A minimum of 250 gives a window from 0 to 300; a minimum of 350 keeps
    // the 400 and covers 100 of the wizard.
    if (room >= minimumWidth) {
        width = room;
    }
    return right ? Rect{screen.right - width, top, screen.right, top + height}
                 : Rect{screen.left, top, screen.left + width, top + height};
}

}  // namespace kitforge
