/*
 * Lists template numbers in ascending order by trying each one from 1 to 0xFFFF, and finds a
 * dialog's window by the dialog's address, giving null when no window matches.
 */
#include "tests/platform/qt/ProgramTemplates.h"

#include "platform/DialogTemplate.h"
#include "platform/qt/QtDialogWindow.h"

namespace kitforge {

std::vector<int> ProgramTemplateIds() {
    std::vector<int> ids;
    for (int id = 1; id <= 0xFFFF; ++id) {
        if (FindDialogTemplate(id) != nullptr) {
            ids.push_back(id);
        }
    }
    return ids;
}

QtDialogWindow* WindowOf(const Dialog& dialog) {
    for (QtDialogWindow* window : QtDialogWindow::All()) {
        if (&window->OwnerDialog() == &dialog) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace kitforge
