#include "options/CComponentsPage.h"

#include "app/FinishUpdate.h"
#include "app/PageChain.h"
#include "app/WizardState.h"
#include "base/TextFormat.h"
#include "base/WhiteSpace.h"
#include "installer_files/COutputFolderPage.h"
#include "options/CDirectoriesPage.h"
#include "options/OptionsFile.h"
#include "options/UnholdableText.h"
#include "res/ComponentsTemplate.h"
#include "res/DialogIds.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

namespace kitforge {
namespace {

constexpr unsigned kHelpContext = 4;

constexpr std::string_view kIncludedSection = "Included";
constexpr std::string_view kUserSection = "User_Info";
constexpr std::string_view kTonebriskKey = "INSTALL_TONEBRISK";
constexpr std::string_view kModeKey = "USER_FILE_MODE";
constexpr std::string_view kWriteFailure = "Cannot write settings to \"%s\".";

struct FileField {
    int controlId;
    std::string_view key;
    std::string_view name;  // the field as a warning names it, by its label
};

constexpr FileField kFileFields[] = {
    {IDC_FILE1, "USER_FILE1", "the field \"File #1\""},
    {IDC_FILE2, "USER_FILE2", "the field \"File #2\""},
    {IDC_FILE3, "USER_FILE3", "the field \"File #3\""},
};
// The first write of a file field among the page's writes.
constexpr std::size_t kFirstFileWrite = 1;

// The field of a write, for a warning. Only the file fields hold typed text; the flag and the
// mode word are ASCII, which every code page holds.
std::string_view FieldOfWrite(std::size_t write) {
    const std::size_t field = write - kFirstFileWrite;
    return field < std::size(kFileFields) ? kFileFields[field].name : "the page's choices";
}

// Ties a radio button to the word stored for it; loading and saving share these pairs, so a
// changed word affects both directions.
struct ModeChoice {
    int controlId;
    std::string_view word;
};

constexpr ModeChoice kNeverOverwrite = {IDC_NEVER_OVERWRITE, "NeverOverwrite"};
constexpr ModeChoice kAlwaysOverwrite = {IDC_ALWAYS_OVERWRITE, "AlwaysOverwrite"};
constexpr ModeChoice kOverwriteOlder = {IDC_OVERWRITE_OLDER, "OverwriteNewer"};

// The stored word is matched in this order; anything else means never overwrite.
constexpr ModeChoice kLoadOrder[] = {kOverwriteOlder, kNeverOverwrite, kAlwaysOverwrite};
// The selected button is looked for in this order when saving.
constexpr ModeChoice kSaveOrder[] = {kNeverOverwrite, kAlwaysOverwrite, kOverwriteOlder};

}  // namespace

const CommandEntry<CComponentsPage> CComponentsPage::kCommands[] = {
    {IDC_BACK, Notify::Clicked, &CComponentsPage::OnBack},
    {IDC_FINISH, Notify::Clicked, &CComponentsPage::OnFinish},
    {IDC_HELP_COMPONENTS, Notify::Clicked, &CComponentsPage::OnHelp},
};

CComponentsPage::CComponentsPage(CDirectoriesPage& previous)
    : Dialog(IDD_COMPONENTS), previousPage(previous) {}

bool CComponentsPage::OnInitDialog() {
    const bool focusFirst = Dialog::OnInitDialog();
    LoadValues(WizardOptionsFile());
    return focusFirst;
}

void CComponentsPage::LoadValues(const OptionsFile& file) {
    CheckDlgButton(IDC_INSTALL_TONEBRISK, file.ReadInt(kIncludedSection, kTonebriskKey, 1));
    for (const FileField& field : kFileFields) {
        SetDlgItemText(field.controlId, Trim(file.ReadString(kUserSection, field.key)));
    }
    LoadMode(file);
}

void CComponentsPage::LoadMode(const OptionsFile& file) {
    const std::string word = Trim(file.ReadString(kUserSection, kModeKey));
    const auto* match = std::ranges::find(kLoadOrder, std::string_view(word), &ModeChoice::word);
    const int selected =
        match != std::ranges::end(kLoadOrder) ? match->controlId : kNeverOverwrite.controlId;
    // Selecting a radio button of the group clears the other two.
    CheckDlgButton(selected, 1);
}

// The returned view points into a string literal and stays valid after the call.
std::string_view CComponentsPage::SelectedModeWord() const {
    for (const ModeChoice& choice : kSaveOrder) {
        if (IsDlgButtonChecked(choice.controlId) != 0) {
            return choice.word;
        }
    }
    // The group always has a selection; should it ever lose it, the installer's own default.
    return kNeverOverwrite.word;
}

bool CComponentsPage::OnCommand(int controlId, Notify code) {
    return DispatchCommand<CComponentsPage>(*this, kCommands, controlId, code);
}

void CComponentsPage::OnBack() {
    ShowPreviousPage(*this, previousPage);
}

// Finishing is left to the first page, reached through the shared wizard state.
void CComponentsPage::OnFinish() {
    WizardState::Instance().firstPage->FinishWizard();
}

void CComponentsPage::OnHelp() {
    ShowPageHelp(kHelpContext);
}

void CComponentsPage::SaveStep(FinishUpdate& update, const OptionsFile& file) {
    const std::string files[] = {GetDlgItemText(kFileFields[0].controlId),
                                 GetDlgItemText(kFileFields[1].controlId),
                                 GetDlgItemText(kFileFields[2].controlId)};
    const std::string_view tonebrisk = IsDlgButtonChecked(IDC_INSTALL_TONEBRISK) != 0 ? "1" : "0";
    const OptionsWrite writes[] = {
        {kIncludedSection, kTonebriskKey, tonebrisk}, {kUserSection, kFileFields[0].key, files[0]},
        {kUserSection, kFileFields[1].key, files[1]}, {kUserSection, kFileFields[2].key, files[2]},
        {kUserSection, kModeKey, SelectedModeWord()},
    };
    if (const std::optional<std::size_t> refused = file.FirstUnholdable(writes)) {
        update.AddRefusal(false, UnholdableTextMessage(file.Path(), FieldOfWrite(*refused)));
        return;
    }
    update.AddStep(writes, false, FormatText(kWriteFailure, {file.Path()}));
}

void CComponentsPage::OnCancel() {
    CancelFromLaterPage(*this);
}

}  // namespace kitforge
