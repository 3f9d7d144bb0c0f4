/*
 * Works out how far right or down a control could extend before it meets another control or the
 * client edge. Both functions start from the client size and only ever lower it, so the order of
 * the controls does not matter.
 */
#include "platform/RunOnLimit.h"

#include <algorithm>

namespace kitforge {
namespace {

bool ShareRows(const Rect& a, const Rect& b) {
    // Edges are exclusive: a bottom of 20 and a top of 20 share no row.
    return a.top < b.bottom && b.top < a.bottom;
}

bool ShareColumns(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

}  // namespace

int RunOnLimit(std::span<const Rect> controls, std::size_t index, int clientWidth) {
    const Rect& control = controls[index];
    int limit = clientWidth;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Rect& other = controls[i];
        if (i == index || !ShareRows(control, other)) {
            continue;
        }
        if (other.left > control.left) {
            limit = std::min(limit, other.left);
        } else if (Encloses(other, control)) {
            // Keeps the left margin free on the right too: a control at 18 in a frame from 10 to
            // 200 gets 200 - 8 = 192.
            limit = std::min(limit, other.right - (control.left - other.left));
        }
    }
    return limit;
}

int RunDownLimit(std::span<const Rect> controls, std::size_t index, int clientHeight) {
    const Rect& control = controls[index];
    int limit = clientHeight;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Rect& other = controls[i];
        if (i == index || !ShareColumns(control, other)) {
            continue;
        }
        // Compares tops only, so an overlapping control that starts lower can put the limit above
        // this control's own bottom.
        if (other.top > control.top) {
            limit = std::min(limit, other.top);
        } else if (Encloses(other, control)) {
            limit = std::min(limit, other.bottom - (control.left - other.left));
        }
    }
    return limit;
}

}  // namespace kitforge
