/*
 * Fills a wizard page from the options file when its window is made, keeps dependent controls in
 * step while the user edits, and turns the controls back into option writes for the Finish update.
 * Apart from the remembered prompt tick, the controls themselves hold the page's state, so edits
 * wait there until SaveStep reads them. Commands reach their handlers through OnCommand and the
 * kCommands table. Saving, closing and destroying each carry on to the following page, which this
 * page owns through nextPage.
 */
#include "options/CDirectoriesPage.h"

#include "app/FinishUpdate.h"
#include "app/PageChain.h"
#include "app/WizardState.h"
#include "base/TextFormat.h"
#include "base/WhiteSpace.h"
#include "installer_files/COutputFolderPage.h"
#include "options/CComponentsPage.h"
#include "options/OptionsFile.h"
#include "options/UnholdableText.h"
#include "res/DialogIds.h"
#include "res/DirectoriesTemplate.h"
#include "settings/CSettingsPage.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kitforge {
namespace {

constexpr unsigned kHelpContext = 5;

constexpr std::string_view kSection = "User_Info";
constexpr std::string_view kSilentDirectoryKey = "SILENT_INSTALL_DIRECTORY";
constexpr std::string_view kCaptionKey = "ICON_SHORTCUT_NAME";
constexpr std::string_view kDataDirectoryKey = "MAIL_DIRECTORY_PATH";
constexpr std::string_view kSuppressWarningsKey = "SUPPRESS_REGISTRY_WARNINGS";
constexpr std::string_view kCreateShortcutKey = "CREATE_SHORTCUT";
constexpr std::string_view kPromptKey = "MAIL_DIRECTORY_PROMPT";

// The text fields, named by their labels, in the order of the page's writes.
constexpr std::string_view kFieldNames[] = {
    "the field \"Silent Install Directory\"",
    "the field \"Caption to put under shortcut icon\"",
    "the field \"Data directory\"",
};

constexpr std::string_view kDefaultCaption = "Morvik";
constexpr std::string_view kWriteFailure = "Cannot write settings to \"%s\".";

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

}  // namespace

const CommandEntry<CDirectoriesPage> CDirectoriesPage::kCommands[] = {
    {IDC_SILENT_INSTALL_DIRECTORY, Notify::Change, &CDirectoriesPage::OnSilentDirectoryChanged},
    {IDC_CREATE_SHORTCUT, Notify::Clicked, &CDirectoriesPage::OnShortcutClicked},
    {IDC_NEXT, Notify::Clicked, &CDirectoriesPage::OnNext},
    {IDC_BACK, Notify::Clicked, &CDirectoriesPage::OnBack},
    {IDC_FINISH, Notify::Clicked, &CDirectoriesPage::OnFinish},
    {IDC_HELP_DIRECTORIES, Notify::Clicked, &CDirectoriesPage::OnHelp},
};

CDirectoriesPage::CDirectoriesPage(CSettingsPage& previous)
    : Dialog(IDD_DIRECTORIES), previousPage(previous) {}

// Defined here because destroying nextPage needs the complete CComponentsPage, which the header
// only declares.
CDirectoriesPage::~CDirectoriesPage() = default;

bool CDirectoriesPage::OnInitDialog() {
    const bool focusFirst = Dialog::OnInitDialog();
    LoadValues(WizardOptionsFile());
    return focusFirst;
}

void CDirectoriesPage::LoadValues(const OptionsFile& file) {
    // The trimmed text is both shown and used to choose the prompt's state, so a stored value of
    // blanks alone counts as no directory.
    const std::string silentDirectory = Trim(file.ReadString(kSection, kSilentDirectoryKey));
    SetDlgItemText(IDC_SILENT_INSTALL_DIRECTORY, silentDirectory);
    // The caption is shown exactly as stored, blanks included.
    SetDlgItemText(IDC_SHORTCUT_CAPTION, file.ReadString(kSection, kCaptionKey, kDefaultCaption));
    SetDlgItemText(IDC_DATA_DIRECTORY, Trim(file.ReadString(kSection, kDataDirectoryKey)));
    CheckDlgButton(IDC_SUPPRESS_REGISTRY_WARNINGS, file.ReadInt(kSection, kSuppressWarningsKey, 0));
    CheckDlgButton(IDC_CREATE_SHORTCUT, file.ReadInt(kSection, kCreateShortcutKey, 1));
    LoadPrompt(file, silentDirectory.empty());
    // Must follow the tick of the shortcut box, since the state is read back from that control and
    // not from the file.
    EnableDlgItem(IDC_SHORTCUT_CAPTION, IsDlgButtonChecked(IDC_CREATE_SHORTCUT) != 0);
}

void CDirectoriesPage::LoadPrompt(const OptionsFile& file, bool silentDirectoryBlank) {
    // The stored prompt only counts while no silent install directory overrides it.
    if (silentDirectoryBlank) {
        EnableDlgItem(IDC_PROMPT_DATA_DIRECTORY, true);
        CheckDlgButton(IDC_PROMPT_DATA_DIRECTORY, file.ReadInt(kSection, kPromptKey, 1));
    } else {
        CheckDlgButton(IDC_PROMPT_DATA_DIRECTORY, 0);
        EnableDlgItem(IDC_PROMPT_DATA_DIRECTORY, false);
    }
    // With a silent directory stored, this remembers 0 whatever the file says for the prompt, so
    // emptying the field later brings the box back unticked.
    rememberedPrompt = IsDlgButtonChecked(IDC_PROMPT_DATA_DIRECTORY);
}

bool CDirectoriesPage::OnCommand(int controlId, Notify code) {
    return DispatchCommand<CDirectoriesPage>(*this, kCommands, controlId, code);
}

// Acts only when the field turns from blank to filled or back, using the prompt box's enabled
// state as the record of the side it was on. With the box ticked, typing "ab" remembers 1 and
// clears the box at "a", then does nothing at "b"; emptying the field ticks it again. Without the
// enabled test, "b" would overwrite the remembered 1 with 0.
void CDirectoriesPage::OnSilentDirectoryChanged() {
    const bool promptEnabled = IsDlgItemEnabled(IDC_PROMPT_DATA_DIRECTORY);
    const bool blank = IsBlank(GetDlgItemText(IDC_SILENT_INSTALL_DIRECTORY));
    if (blank && !promptEnabled) {
        EnableDlgItem(IDC_PROMPT_DATA_DIRECTORY, true);
        CheckDlgButton(IDC_PROMPT_DATA_DIRECTORY, rememberedPrompt);
    } else if (!blank && promptEnabled) {
        // The tick has to be read before the next line clears it.
        rememberedPrompt = IsDlgButtonChecked(IDC_PROMPT_DATA_DIRECTORY);
        CheckDlgButton(IDC_PROMPT_DATA_DIRECTORY, 0);
        EnableDlgItem(IDC_PROMPT_DATA_DIRECTORY, false);
    }
}

void CDirectoriesPage::OnShortcutClicked() {
    EnableDlgItem(IDC_SHORTCUT_CAPTION, IsDlgButtonChecked(IDC_CREATE_SHORTCUT) != 0);
}

void CDirectoriesPage::OnNext() {
    ShowNextPage(*this, nextPage, WizardState::Instance().componentsPageCreated);
}

void CDirectoriesPage::OnBack() {
    ShowPreviousPage(*this, previousPage);
}

void CDirectoriesPage::OnFinish() {
    WizardState::Instance().firstPage->FinishWizard();
}

void CDirectoriesPage::OnHelp() {
    ShowPageHelp(kHelpContext);
}

void CDirectoriesPage::SaveStep(FinishUpdate& update, const OptionsFile& file) {
    AddWrites(update, file);
    // Without a components page nothing is added for its keys, so this update leaves them alone.
    if (nextPage) {
        nextPage->SaveStep(update, file);
    }
}

void CDirectoriesPage::AddWrites(FinishUpdate& update, const OptionsFile& file) {
    const auto flag = [this](int controlId) -> std::string_view {
        return IsDlgButtonChecked(controlId) != 0 ? "1" : "0";
    };
    // The text is taken untrimmed, unlike at loading, so blanks the user types around a directory
    // are passed on.
    const std::string silentDirectory = GetDlgItemText(IDC_SILENT_INSTALL_DIRECTORY);
    const std::string caption = GetDlgItemText(IDC_SHORTCUT_CAPTION);
    const std::string dataDirectory = GetDlgItemText(IDC_DATA_DIRECTORY);
    // The three text fields must stay first and in the order of kFieldNames, because the index of
    // a refused write picks the field's name there. The flags after them are plain "0" or "1" and
    // have no name in that table. A prompt box disabled by a silent directory is clear, so its key
    // is written as "0".
    const OptionsWrite writes[] = {
        {kSection, kSilentDirectoryKey, silentDirectory},
        {kSection, kCaptionKey, caption},
        {kSection, kDataDirectoryKey, dataDirectory},
        {kSection, kSuppressWarningsKey, flag(IDC_SUPPRESS_REGISTRY_WARNINGS)},
        {kSection, kCreateShortcutKey, flag(IDC_CREATE_SHORTCUT)},
        {kSection, kPromptKey, flag(IDC_PROMPT_DATA_DIRECTORY)},
    };
    if (const std::optional<std::size_t> refused = file.FirstUnholdable(writes)) {
        update.AddRefusal(false, UnholdableTextMessage(file.Path(), kFieldNames[*refused]));
        // Leaves before AddStep, so one refused field holds back all six writes; SaveStep still
        // goes on to the next page.
        return;
    }
    update.AddStep(writes, false, FormatText(kWriteFailure, {file.Path()}));
}

void CDirectoriesPage::OnCancel() {
    CancelFromLaterPage(*this);
}

void CDirectoriesPage::OnClose() {
    Dialog::OnClose();
    ForwardClose(nextPage.get());
}

void CDirectoriesPage::OnDestroy() {
    Dialog::OnDestroy();
    DestroyNextPage(nextPage);
}

}  // namespace kitforge
