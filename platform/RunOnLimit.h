#pragma once

#include "platform/Geometry.h"

#include <cstddef>
#include <span>

namespace kitforge {

// How far right the text of controls[index] may run on past the control's own box, in the
// client area's pixels: to the left edge of the nearest control that stands beside it (one
// that shares some of its rows and starts right of its left edge), within a control that
// encloses it (a group box) by the margin it keeps from that control's left edge, and never
// past the client area's right edge. A single-line text that the font makes wider than its box
// then stays readable without covering anything.
int RunOnLimit(std::span<const Rect> controls, std::size_t index, int clientWidth);

// How far down the wrapped text of controls[index] may run on past the control's own box, in
// the client area's pixels: to the top edge of the nearest control below it (one that shares
// some of its columns and starts below its top edge), within a control that encloses it by
// the margin it keeps from that control's left edge, and never past the client area's bottom
// edge. A text that the font wraps into more lines than its box holds then stays readable.
int RunDownLimit(std::span<const Rect> controls, std::size_t index, int clientHeight);

}  // namespace kitforge
