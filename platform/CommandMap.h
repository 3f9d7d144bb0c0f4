#pragma once

#include "platform/Notify.h"

#include <span>

namespace kitforge {

// One row of a dialog's handler table: the control, its notification and the handler to run.
template <class D>
struct CommandEntry {
    int controlId;
    Notify code;
    void (D::*handler)();
};

// Runs the handler of the first row that matches; false when no row does, so the caller can
// hand the command to the framework's default.
template <class D>
bool DispatchCommand(D& dialog, std::span<const CommandEntry<D>> table, int controlId,
                     Notify code) {
    for (const CommandEntry<D>& entry : table) {
        if (entry.controlId == controlId && entry.code == code) {
            (dialog.*entry.handler)();
            return true;
        }
    }
    return false;
}

}  // namespace kitforge
