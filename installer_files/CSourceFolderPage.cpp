#include "installer_files/CSourceFolderPage.h"

#include "app/CMessageDlg.h"
#include "app/CWizardApp.h"
#include "app/PageChain.h"
#include "app/WizardState.h"
#include "base/TextFormat.h"
#include "base/WhiteSpace.h"
#include "installer_files/COutputFolderPage.h"
#include "installer_files/CanonicalFolder.h"
#include "installer_files/CopyFolderFiles.h"
#include "installer_files/SetupFolderGuess.h"
#include "options/OptionsFile.h"
#include "options/WritableFile.h"
#include "platform/Application.h"
#include "platform/FileSystem.h"
#include "platform/FolderBrowser.h"
#include "platform/MessageBox.h"
#include "res/DialogIds.h"
#include "res/SourceFolderTemplate.h"
#include "settings/CSettingsPage.h"

#include <optional>
#include <string>
#include <vector>

namespace kitforge {
namespace {

constexpr unsigned kHelpContext = 7;
constexpr std::string_view kBrowsePrompt = "Choose the folder that contains the installer files:";
constexpr std::string_view kCurrentVersion = "5.2.1";
constexpr std::string_view kProgressTitle = "Copying Files to the destination folder";
constexpr std::string_view kAlreadyContains =
    "The Folder \"%s\" already contains Morvik installer files.\n\n"
    "Would you like to replace the existing files?";
constexpr std::string_view kCopyQuestion =
    "This will copy the files from \"%s\" to \"%s\".\n\n"
    "Would you like to continue with the copying?";
constexpr std::string_view kCannotOpen =
    "Cannot open Instopt.ini for writing in the folder you specified,\r\n\"%s\"";
constexpr std::string_view kDifferentVersion =
    "It seems that the Output Folder contains a different version of Morvik installer "
    "files.\n\nWould you like to overwrite it with the current version? If yes, then please "
    "fill in the \"Folder containing original installer files\" after clicking OK";

// APP_VERSION of the options file, trimmed; empty when the file or the key is missing.
std::string InstallerVersion(const OptionsFile& file) {
    return Trim(file.ReadString("General", "APP_VERSION"));
}

// The copies keep their sources' permissions, but the options file must be writable in the
// output folder. Only the files the copy wrote are changed, under the names it wrote them (a
// copy that replaced a file named in another case has that file's name), and a link found
// under such a name is left alone, so nothing outside the output folder becomes writable.
void MakeCopiesWritable(const std::string& outputFolder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // A copy whose attributes cannot be changed is left as it is; the writability test of
        // the options file then reports it.
        static_cast<void>(ClearReadOnly(PathFromText(outputFolder + name)));
    }
}

FolderBrowserOptions SourceBrowserOptions() {
    FolderBrowserOptions options;
    options.prompt = kBrowsePrompt;
    options.statusLine = true;
    options.onInitialized = [](FolderBrowserWindow& browser) {
        const Application* application = Application::Current();
        browser.SetSelection(
            SetupFolderGuess(application != nullptr ? application->ProgramPath() : std::string()));
    };
    options.onSelectionChanged = [](FolderBrowserWindow& browser,
                                    const std::optional<std::string>& path) {
        if (path) {
            browser.SetStatusText(*path);
        }
    };
    return options;
}

}  // namespace

const CommandEntry<CSourceFolderPage> CSourceFolderPage::kCommands[] = {
    {IDC_SOURCE_FOLDER, Notify::Change, &CSourceFolderPage::OnFolderChanged},
    {IDC_BROWSE_SOURCE, Notify::Clicked, &CSourceFolderPage::OnBrowse},
    {IDC_NEXT, Notify::Clicked, &CSourceFolderPage::OnNext},
    {IDC_BACK, Notify::Clicked, &CSourceFolderPage::OnBack},
    {IDC_FINISH, Notify::Clicked, &CSourceFolderPage::OnFinish},
    {IDC_HELP_SOURCE, Notify::Clicked, &CSourceFolderPage::OnHelp},
};

CSourceFolderPage::CSourceFolderPage(COutputFolderPage& previous)
    : Dialog(IDD_SOURCE_FOLDER), previousPage(previous) {}

CSourceFolderPage::~CSourceFolderPage() = default;

bool CSourceFolderPage::OnCommand(int controlId, Notify code) {
    return DispatchCommand<CSourceFolderPage>(*this, kCommands, controlId, code);
}

bool CSourceFolderPage::OnInitDialog() {
    Dialog::OnInitDialog();
    SetDlgItemText(IDC_SITE_NOTE, FormatText(GetDlgItemText(IDC_SITE_NOTE), {"site"}));
    return true;
}

void CSourceFolderPage::OnPaint() {
    EnableDlgItem(IDC_FINISH, WizardState::Instance().settingsPageCreated);
}

void CSourceFolderPage::OnFolderChanged() {
    WizardState::Instance().sourceFolder = GetDlgItemText(IDC_SOURCE_FOLDER);
}

void CSourceFolderPage::OnBrowse() {
    const FolderBrowserOptions options = SourceBrowserOptions();
    const auto folder = BrowseForFolder(*this, options);
    if (!folder) {
        return;
    }
    WizardState& state = WizardState::Instance();
    state.sourceFolder = *folder;
    SetDlgItemText(IDC_SOURCE_FOLDER, *folder);
    EnableDlgItem(IDC_NEXT, !state.sourceFolder.empty());
}

void CSourceFolderPage::OnNext() {
    WizardState& state = WizardState::Instance();
    const std::string typed = MakeCanonical(GetDlgItemText(IDC_SOURCE_FOLDER));
    if (!SameFolderIgnoringCase(state.sourceFolder, typed)) {
        state.filesCopied = false;
    }
    state.outputFolder = MakeCanonical(std::move(state.outputFolder));
    state.sourceFolder = MakeCanonical(std::move(state.sourceFolder));
    // Whatever the copy step does or declines, the tests below decide whether the page is left.
    CopyInstallerFiles();
    state.optionsFilePath = state.outputFolder + "Instopt.ini";
    if (!OpensForWriting(state.optionsFilePath)) {
        ShowWarning(FormatText(kCannotOpen, {state.outputFolder}));
        return;
    }
    // The file that opens is the selected one from here on, whatever its version.
    CWizardApp::Instance().SelectOptionsFile();
    if (!VersionAccepted()) {
        return;
    }
    if (!state.settingsPageCreated && preparedPage_) {
        nextPage = std::move(preparedPage_);
    }
    ShowNextPage(*this, nextPage, state.settingsPageCreated);
}

// Both questions count any answer but Cancel as OK.
void CSourceFolderPage::CopyInstallerFiles() {
    WizardState& state = WizardState::Instance();
    if (state.outputFolder.empty() || state.sourceFolder.empty() || state.filesCopied) {
        return;
    }
    CMessageDlg question;
    // Only read: the file is not yet the wizard's, so it is not selected.
    if (InstallerVersion(OptionsFile(state.outputFolder + "instopt.ini")) == kCurrentVersion) {
        question.m_strText = FormatText(kAlreadyContains, {state.outputFolder});
        if (question.DoModal() == kIdCancel) {
            // The files already there count as the copied ones.
            state.filesCopied = true;
            return;
        }
    }
    question.m_strText = FormatText(kCopyQuestion, {state.sourceFolder, state.outputFolder});
    if (question.DoModal() == kIdCancel) {
        return;
    }
    EnableDlgItem(IDC_NEXT, false);
    const FolderCopy copy = CopyFolderFiles(*this, state.sourceFolder, state.outputFolder,
                                            kProgressTitle, [this] { PrepareSettingsPage(); });
    EnableDlgItem(IDC_NEXT, true);
    if (copy.status != CopyStatus::Succeeded) {
        return;
    }
    // The others are writable already.
    MakeCopiesWritable(state.outputFolder, copy.readOnlyNames);
    state.filesCopied = true;
}

// The settings page's controls do not depend on the options file, so its window is built while
// the files are copied; its initialisation, which reads the copied file, waits for Next.
void CSourceFolderPage::PrepareSettingsPage() {
    if (WizardState::Instance().settingsPageCreated || preparedPage_) {
        return;
    }
    preparedPage_ = std::make_unique<CSettingsPage>(*this);
    preparedPage_->Prepare(this);
}

// Only an OK to the warning offers the copy again at the next Next.
bool CSourceFolderPage::VersionAccepted() {
    const std::string version = InstallerVersion(WizardOptionsFile());
    if (version.empty() || version == kCurrentVersion) {
        return true;
    }
    CMessageDlg question;
    question.m_strText = std::string(kDifferentVersion);
    if (question.DoModal() == kIdOk) {
        WizardState::Instance().filesCopied = false;
    }
    return false;
}

void CSourceFolderPage::OnBack() {
    ShowPreviousPage(*this, previousPage);
}

void CSourceFolderPage::OnFinish() {
    WizardState::Instance().firstPage->FinishWizard();
}

void CSourceFolderPage::OnHelp() {
    ShowPageHelp(kHelpContext);
}

void CSourceFolderPage::SaveStep(FinishUpdate& update, const OptionsFile& file) {
    if (nextPage) {
        nextPage->SaveStep(update, file);
    }
}

void CSourceFolderPage::OnCancel() {
    CancelFromLaterPage(*this);
}

void CSourceFolderPage::OnClose() {
    Dialog::OnClose();
    ForwardClose(nextPage.get());
}

void CSourceFolderPage::OnDestroy() {
    Dialog::OnDestroy();
    DestroyNextPage(nextPage);
    DestroyNextPage(preparedPage_);
}

}  // namespace kitforge
