#pragma once

#include <vector>

namespace kitforge {

class Dialog;
class QtDialogWindow;

// The numbers of every dialog template the program has.
std::vector<int> ProgramTemplateIds();

// The window of a dialog that has one.
QtDialogWindow* WindowOf(const Dialog& dialog);

}  // namespace kitforge
