#include "settings/CAddSettingDlg.h"

#include "app/PageChain.h"
#include "base/WhiteSpace.h"
#include "options/OptionsFile.h"
#include "platform/MessageBox.h"
#include "res/AddSettingTemplate.h"
#include "res/DialogIds.h"
#include "settings/CSettingsPage.h"
#include "settings/SettingsTable.h"

#include <string>
#include <string_view>

namespace kitforge {
namespace {

constexpr std::string_view kUnstorableName =
    "Cannot add setting because its name cannot be stored in Instopt.ini.";
constexpr std::string_view kTableFull =
    "Cannot add setting because the maximum number of settings has been reached.";
constexpr std::string_view kDuplicate = "Cannot add setting because it's already in the list.";
constexpr std::string_view kListError = "Cannot add setting because an internal error occurred.";

// The warning for a result of AddSetting; empty for success.
std::string_view WarningFor(AddResult result) {
    switch (result) {
        case AddResult::AddTableFull:
            return kTableFull;
        case AddResult::AddDuplicate:
            return kDuplicate;
        case AddResult::AddListError:
            return kListError;
        case AddResult::AddOk:
            break;
    }
    return {};
}

// A name with a character that the options file's code page lacks could never be written.
bool FitsTheOptionsFile(const std::string& name) {
    const OptionsWrite write{"Custom", name, ""};
    return !WizardOptionsFile().FirstUnholdable({&write, 1});
}

}  // namespace

// Both notifications are needed: one covers picking from the list, the other typing in the edit
// field.
const CommandEntry<CAddSettingDlg> CAddSettingDlg::kCommands[] = {
    {IDC_ADD_SETTING_COMBO, Notify::SelChange, &CAddSettingDlg::OnSelChange},
    {IDC_ADD_SETTING_COMBO, Notify::EditChange, &CAddSettingDlg::OnEditChange},
};

// The page is held by reference, so it must outlive the dialog.
CAddSettingDlg::CAddSettingDlg(CSettingsPage& owner)
    : Dialog(IDD_ADD_SETTING), settingsPage(owner) {}

CAddSettingDlg::~CAddSettingDlg() = default;

bool CAddSettingDlg::OnCommand(int controlId, Notify code) {
    return DispatchCommand<CAddSettingDlg>(*this, kCommands, controlId, code);
}

// The list holds the catalogue labels unsorted, so an item's position is its table index.
bool CAddSettingDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // The combo object has to be attached to its control before strings can be added through it.
    combo.SubclassDlgItem(IDC_ADD_SETTING_COMBO, *this);
    const SettingsTable& table = SettingsTable::Instance();
    for (int index = 0; index < table.builtinCount(); ++index) {
        combo.AddString(table.label(index));
    }
    // Starts with nothing selected; catalogueIndex is set to the same -1 so the two agree.
    combo.SetCurSel(-1);
    catalogueIndex = -1;
    return true;
}

void CAddSettingDlg::OnSelChange() {
    catalogueIndex = combo.GetCurSel();
    // With no selection the name and description fields keep what they showed.
    if (catalogueIndex != -1) {
        ShowCatalogueEntry(catalogueIndex);
    }
}

void CAddSettingDlg::OnEditChange() {
    catalogueIndex = combo.GetCurSel();
    if (catalogueIndex != -1) {
        ShowCatalogueEntry(catalogueIndex);
        return;
    }
    // Text that matches no entry is taken as the setting's own name, and the old description is
    // cleared.
    SetDlgItemText(IDC_ADD_SETTING_NAME, combo.GetWindowText());
    SetDlgItemText(IDC_ADD_SETTING_DESCRIPTION, "");
}

void CAddSettingDlg::ShowCatalogueEntry(int index) {
    const SettingsTable& table = SettingsTable::Instance();
    SetDlgItemText(IDC_ADD_SETTING_DESCRIPTION, table.description(index));
    SetDlgItemText(IDC_ADD_SETTING_NAME, table.name(index));
}

void CAddSettingDlg::OnOK() {
    // Runs before the base handler ends the dialog, while the combo's text can still be read.
    AddNamedSetting();
    Dialog::OnOK();
}

// A close request adds as OK does.
void CAddSettingDlg::OnClose() {
    OnOK();
}

// The index is the one the last notification left, not read from the combo box again.
void CAddSettingDlg::AddNamedSetting() {
    const std::string name = Trim(combo.GetWindowText());
    if (name.empty()) {
        return;
    }
    if (!IsStorableSettingName(name) || !FitsTheOptionsFile(name)) {
        ShowWarning(kUnstorableName);
        return;
    }
    const std::string_view warning = WarningFor(settingsPage.AddSetting(name, catalogueIndex));
    if (!warning.empty()) {
        ShowWarning(warning);
    }
}

}  // namespace kitforge
