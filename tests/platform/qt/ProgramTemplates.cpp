/*
 * Finds a dialog's window by comparing owner addresses over the windows that All() lists; null
 * without a match.
 */
#include "tests/platform/qt/ProgramTemplates.h"

#include "platform/qt/QtDialogWindow.h"

namespace kitforge {

QtDialogWindow* WindowOf(const Dialog& dialog) {
    for (QtDialogWindow* window : QtDialogWindow::All()) {
        if (&window->OwnerDialog() == &dialog) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace kitforge
