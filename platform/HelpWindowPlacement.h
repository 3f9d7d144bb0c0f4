#pragma once

#include "platform/Geometry.h"

namespace kitforge {

// Where the help window goes, frame included: beside the wizard, on its right where the
// screen leaves room for the whole width, else on its left, else narrowed (to no less than
// the minimum width) on the side with more room; where even that does not fit, against the
// edge of the screen on that side, over the wizard. The window is as high as the wizard and
// level with it, kept on the screen; a size larger than the screen is cut to it.
Rect PlaceHelpWindow(const Rect& wizard, int width, int minimumWidth, const Rect& screen);

}  // namespace kitforge
