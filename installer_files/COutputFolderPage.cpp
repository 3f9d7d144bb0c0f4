/*
 * Handles the page where the wizard's output folder is entered and from which its saving and
 * closing start. Control notices reach the handlers through kCommands, and the chosen folder goes
 * into the shared WizardState, where the source page picks it up. Finish lets the later pages add
 * their changes to one update before the file is written. Closing and destruction pass down the
 * chain through nextPage.
 */
#include "installer_files/COutputFolderPage.h"

#include "app/CWizardApp.h"
#include "app/FinishUpdate.h"
#include "app/PageChain.h"
#include "app/WizardState.h"
#include "base/TextFormat.h"
#include "installer_files/CSourceFolderPage.h"
#include "installer_files/CanonicalFolder.h"
#include "options/OptionsFile.h"
#include "platform/FolderBrowser.h"
#include "platform/MessageBox.h"
#include "res/DialogIds.h"
#include "res/OutputFolderTemplate.h"

#include <string>
#include <vector>

namespace kitforge {
namespace {

constexpr unsigned kHelpContext = 6;
constexpr std::string_view kBrowsePrompt =
    "Choose the folder that you would like to contain the updated installer files:";

}  // namespace

const CommandEntry<COutputFolderPage> COutputFolderPage::kCommands[] = {
    {IDC_OUTPUT_FOLDER, Notify::Change, &COutputFolderPage::OnFolderChanged},
    {IDC_BROWSE_OUTPUT, Notify::Clicked, &COutputFolderPage::OnBrowse},
    {IDC_NEXT, Notify::Clicked, &COutputFolderPage::OnNext},
    {IDC_FINISH, Notify::Clicked, &COutputFolderPage::OnFinish},
    {IDC_HELP_OUTPUT, Notify::Clicked, &COutputFolderPage::OnHelp},
};

// Resets the shared state so that no folder or copy flag carries over, and registers this page,
// through which the source page's Finish reaches FinishWizard.
COutputFolderPage::COutputFolderPage() : Dialog(IDD_OUTPUT_FOLDER) {
    WizardState& state = WizardState::Instance();
    state.outputFolder.clear();
    state.sourceFolder.clear();
    state.filesCopied = false;
    state.firstPage = this;
}

// The window is destroyed here because, once the base destructor runs, virtual calls no longer
// reach this class's overrides.
COutputFolderPage::~COutputFolderPage() {
    DestroyWindow();
    WizardState::Instance().firstPage = nullptr;
}

bool COutputFolderPage::OnCommand(int controlId, Notify code) {
    return DispatchCommand<COutputFolderPage>(*this, kCommands, controlId, code);
}

bool COutputFolderPage::OnInitDialog() {
    Dialog::OnInitDialog();
    SetIcon(IDI_PROGRAM, true);
    SetIcon(IDI_PROGRAM, false);
    SetDlgItemText(IDC_TITLE, FormatText(GetDlgItemText(IDC_TITLE), {"Site"}));
    MakeFontBold(IDC_TITLE);
    WizardState::Instance().optionsFilePath.clear();
    EnableDlgItem(IDC_NEXT, false);
    return true;
}

// Finish is set again at each paint, so it follows settingsPageCreated without a notice from the
// page that changes it.
void COutputFolderPage::OnPaint() {
    // The toolkit draws a minimised window's icon itself; what is left is the Finish rule.
    EnableDlgItem(IDC_FINISH, WizardState::Instance().settingsPageCreated);
}

// Stores the text as typed; the source page's Next makes it canonical. Empty text disables Next.
void COutputFolderPage::OnFolderChanged() {
    WizardState& state = WizardState::Instance();
    state.outputFolder = GetDlgItemText(IDC_OUTPUT_FOLDER);
    EnableDlgItem(IDC_NEXT, !state.outputFolder.empty());
}

void COutputFolderPage::OnBrowse() {
    FolderBrowserOptions options;
    options.prompt = kBrowsePrompt;
    const auto folder = BrowseForFolder(*this, options);
    // A browse that returns no folder leaves the earlier entry in place.
    if (!folder) {
        return;
    }
    WizardState& state = WizardState::Instance();
    state.outputFolder = *folder;
    SetDlgItemText(IDC_OUTPUT_FOLDER, *folder);
    EnableDlgItem(IDC_NEXT, !state.outputFolder.empty());
}

void COutputFolderPage::OnNext() {
    WizardState& state = WizardState::Instance();
    const std::string typed = MakeCanonical(GetDlgItemText(IDC_OUTPUT_FOLDER));
    if (!SameFolderIgnoringCase(state.outputFolder, typed)) {
        state.filesCopied = false;
    }
    ShowNextPage(*this, nextPage, state.sourcePageCreated);
}

void COutputFolderPage::OnFinish() {
    FinishWizard();
}

void COutputFolderPage::OnHelp() {
    ShowPageHelp(kHelpContext);
}

void COutputFolderPage::FinishWizard() {
    if (nextPage) {
        CWizardApp& application = CWizardApp::Instance();
        application.BeginFinish();
        // The pages build their steps and warnings on the very file that the update writes.
        OptionsFile file = WizardOptionsFile(application.WriteLockWait());
        FinishUpdate update;
        // The pages get the file as const and add their work to update, which Apply then carries
        // out.
        nextPage->SaveStep(update, file);
        const std::vector<std::string> warnings = update.Apply(file);
        application.EndFinish();
        // Warnings wait until EndFinish, so no message box holds up the span that BeginFinish
        // opened.
        for (const std::string& warning : warnings) {
            ShowWarning(warning);
        }
    }
    // Only the forwarding of the close takes effect here: the queued Cancels of the later
    // pages then tear the wizard down, after this handler has returned.
    ForwardClose(nextPage.get());
}

void COutputFolderPage::OnClose() {
    Dialog::OnClose();
    ForwardClose(nextPage.get());
}

void COutputFolderPage::OnDestroy() {
    Dialog::OnDestroy();
    if (Application* application = Application::Current()) {
        application->WinHelp(0, HelpCommand::Quit);
    }
    // The later pages go before OnCancel, so this page cancels its own run with nothing left below
    // it.
    DestroyNextPage(nextPage);
    OnCancel();
}

}  // namespace kitforge
