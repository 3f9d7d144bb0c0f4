/*
 * Moves between the wizard's pages, ends them, and gives them their help topic and options file.
 */
#include "app/PageChain.h"

#include "app/WizardState.h"

#include <utility>

namespace kitforge {

void ShowPreviousPage(Dialog& current, Dialog& previous) {
    previous.ShowWindow(ShowCommand::Restore);
    current.ShowWindow(ShowCommand::Hide);
}

void CancelFromLaterPage(Dialog& page) {
    Dialog* first = &page;
    // The first page is looked up while page still exists; nothing may touch page after
    // SendDestroy.
    while (first->Owner() != nullptr) {
        first = first->Owner();
    }
    page.EndDialog(kIdCancel);
    first->SendDestroy();
}

void ForwardClose(Dialog* nextPage) {
    if (nextPage != nullptr) {
        nextPage->SendClose();
    }
}

void ShowPageHelp(unsigned context) {
    // Without an application object the request does nothing.
    if (Application* application = Application::Current()) {
        application->WinHelp(context, HelpCommand::Context);
    }
}

OptionsFile WizardOptionsFile(LockWait wait) {
    return OptionsFile(WizardState::Instance().optionsFilePath, std::move(wait));
}

}  // namespace kitforge
