#pragma once

#include "tests/platform/ProgramTemplateIds.h"

namespace kitforge {

class Dialog;
class QtDialogWindow;

// The window of a dialog that has one.
QtDialogWindow* WindowOf(const Dialog& dialog);

}  // namespace kitforge
