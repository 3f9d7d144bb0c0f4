/*
 * The two conversions are inverse: margins measured by MarginsBetween, applied by ClientRectIn to
 * the same frame, give back the client rectangle.
 */
#include "platform/WindowFrame.h"

namespace kitforge {

FrameMargins MarginsBetween(const Rect& frame, const Rect& client) {
    return {client.left - frame.left, client.top - frame.top, frame.right - client.right,
            frame.bottom - client.bottom};
}

Rect ClientRectIn(const Rect& frame, const FrameMargins& margins) {
    return {frame.left + margins.left, frame.top + margins.top, frame.right - margins.right,
            frame.bottom - margins.bottom};
}

}  // namespace kitforge
