#include "settings/CSettingsPage.h"

#include "app/CWizardApp.h"
#include "app/FinishUpdate.h"
#include "app/PageChain.h"
#include "app/WizardState.h"
#include "base/WhiteSpace.h"
#include "installer_files/COutputFolderPage.h"
#include "installer_files/CSourceFolderPage.h"
#include "options/CDirectoriesPage.h"
#include "options/OptionsFile.h"
#include "platform/MessageBox.h"
#include "res/DialogIds.h"
#include "res/SettingsTemplate.h"
#include "settings/CAddSettingDlg.h"
#include "settings/SettingsList.h"

#include <cstdint>
#include <optional>

namespace kitforge {
namespace {

constexpr unsigned kHelpContext = 3;
constexpr std::string_view kCustomSection = "Custom";

}  // namespace

// The settings list on list box 1057: a row is an item, its table index the item's data.
class CSettingsPage::ListBoxRows final : public SettingsList {
public:
    // The adapter holds no rows, only the page, so handlers create one on the stack whenever the
    // table needs the list.
    explicit ListBoxRows(CSettingsPage& page) : page_(page) {}

    int RowCount() const override { return page_.ListGetCount(IDC_SETTING_LIST); }

    int RowTableIndex(int row) const override { return page_.RowTableIndex(row); }

    // Row 0 is a valid row, so only a negative result from the list box counts as a refusal.
    std::optional<int> AppendRow(std::string_view text) override {
        const int row = page_.ListAddString(IDC_SETTING_LIST, text);
        return row < 0 ? std::nullopt : std::optional<int>(row);
    }

    void SetRowTableIndex(int row, int index) override {
        page_.ListSetItemData(IDC_SETTING_LIST, row, static_cast<std::intptr_t>(index));
    }

    // A list box sends no selection-change notification when its selection is set by a message, so
    // the fields are filled by a direct call.
    void SelectAndShowRow(int row) override {
        page_.ListSetCurSel(IDC_SETTING_LIST, row);
        page_.ShowSelection();
    }

private:
    CSettingsPage& page_;
};

const CommandEntry<CSettingsPage> CSettingsPage::kCommands[] = {
    {IDC_SETTING_VALUE, Notify::Change, &CSettingsPage::OnValueChanged},
    {IDC_SETTING_LIST, Notify::SelChange, &CSettingsPage::ShowSelection},
    {IDC_USE_DEFAULT, Notify::Clicked, &CSettingsPage::OnUseDefault},
    {IDC_DELETE_SETTING, Notify::Clicked, &CSettingsPage::OnDeleteSetting},
    {IDC_ADD_SETTING, Notify::Clicked, &CSettingsPage::OnAddSetting},
    {IDC_NEXT, Notify::Clicked, &CSettingsPage::OnNext},
    {IDC_BACK, Notify::Clicked, &CSettingsPage::OnBack},
    {IDC_FINISH, Notify::Clicked, &CSettingsPage::OnFinish},
    {IDC_HELP_SETTINGS, Notify::Clicked, &CSettingsPage::OnHelp},
};

// The previous page is kept by reference and must outlive this one.
CSettingsPage::CSettingsPage(CSourceFolderPage& previous)
    : Dialog(IDD_SETTINGS), previousPage(previous) {}

CSettingsPage::~CSettingsPage() = default;

bool CSettingsPage::OnCommand(int controlId, Notify code) {
    return DispatchCommand<CSettingsPage>(*this, kCommands, controlId, code);
}

bool CSettingsPage::OnInitDialog() {
    Dialog::OnInitDialog();
    SettingsTable& table = SettingsTable::Instance();
    table.BuildCatalogue(WizardOptionsFile());
    // The table has read the wizard's options file, which stays the selected one.
    CWizardApp::Instance().SelectOptionsFile();
    ListBoxRows rows(*this);
    table.ListPresentSettings(rows);
    if (rows.RowCount() > 0) {
        rows.SelectAndShowRow(0);
    } else {
        EnableDlgItem(IDC_SETTING_VALUE, false);
        EnableDlgItem(IDC_USE_DEFAULT, false);
    }
    return true;
}

// -1, which is no setting, when there is no such row.
int CSettingsPage::RowTableIndex(int row) const {
    return static_cast<int>(ListGetItemData(IDC_SETTING_LIST, row));
}

// Without a selected row this gives -1, which IsInUse rejects.
int CSettingsPage::SelectedTableIndex() const {
    return RowTableIndex(ListGetCurSel(IDC_SETTING_LIST));
}

// Runs for typing and also for every text the page puts into the field itself.
void CSettingsPage::OnValueChanged() {
    SettingsTable& table = SettingsTable::Instance();
    const int index = SelectedTableIndex();
    if (clearingFields_ || !table.IsInUse(index)) {
        return;
    }
    std::string text = GetDlgItemText(IDC_SETTING_VALUE);
    const std::string& defaultValue = table.defaultValue(index);
    // The button is offered only where there is a default to return to. With the default "1",
    // typing "0" enables it and typing "1" disables it; a setting with an empty default leaves it
    // off.
    EnableDlgItem(IDC_USE_DEFAULT, !defaultValue.empty() && text != defaultValue);
    // The text is moved away here, so the comparison with the default has to come first.
    table.SetValue(index, std::move(text));
}

void CSettingsPage::ShowSelection() {
    SettingsTable& table = SettingsTable::Instance();
    // The list already points to the new row, but the table still names the setting being left.
    // That one is trimmed here, since the field stores text exactly as typed.
    const int shown = table.selectedIndex();
    if (table.IsInUse(shown)) {
        table.SetValue(shown, Trim(table.value(shown)));
    }
    const bool anyRow = ListGetCount(IDC_SETTING_LIST) > 0;
    EnableDlgItem(IDC_SETTING_VALUE, anyRow);
    EnableDlgItem(IDC_USE_DEFAULT, anyRow);
    const int row = ListGetCurSel(IDC_SETTING_LIST);
    if (row < 0) {
        // With nothing shown, the check made before leaving the page has no setting to examine and
        // passes.
        table.SetSelectedIndex(-1);
        return;
    }
    const int index = RowTableIndex(row);
    // A copy: putting the text into the field runs OnValueChanged, which stores the value anew.
    const std::string value = table.value(index);
    SetDlgItemText(IDC_SETTING_VALUE, value);
    SetDlgItemText(IDC_SETTING_NAME, table.name(index));
    SetDlgItemText(IDC_SETTING_DESCRIPTION, table.description(index));
    const std::string& defaultValue = table.defaultValue(index);
    // Filling the field may already have set this button through OnValueChanged, so the state is
    // decided again afterwards. Here an empty value also keeps it off: value "" with default "1"
    // ends disabled.
    EnableDlgItem(IDC_USE_DEFAULT,
                  !value.empty() && !defaultValue.empty() && value != defaultValue);
    table.SetSelectedIndex(index);
}

void CSettingsPage::OnUseDefault() {
    SettingsTable& table = SettingsTable::Instance();
    const int index = SelectedTableIndex();
    if (!table.IsInUse(index)) {
        return;
    }
    // Taken as a copy because setting the field text runs OnValueChanged, which writes to the same
    // table entry.
    const std::string defaultValue = table.defaultValue(index);
    SetDlgItemText(IDC_SETTING_VALUE, defaultValue);
    table.SetValue(index, defaultValue);
    EnableDlgItem(IDC_USE_DEFAULT, false);
}

// The key goes first: where it stays in the file, the setting is still preset and its row stays
// where it was, selected and shown, so that the administrator can try once more when the file
// can be written.
void CSettingsPage::OnDeleteSetting() {
    const int row = ListGetCurSel(IDC_SETTING_LIST);
    if (row < 0) {
        return;
    }
    OptionsFile file = WizardOptionsFile();
    if (!RemoveFromOptionsFile(file, RowTableIndex(row))) {
        ShowWarning(SettingsTable::SaveFailureMessage(file.Path()));
        return;
    }
    if (ListDeleteString(IDC_SETTING_LIST, row) >= 0) {
        SelectAfterDelete(row);
    }
}

bool CSettingsPage::RemoveFromOptionsFile(OptionsFile& file, int index) {
    const SettingsTable& table = SettingsTable::Instance();
    if (!table.IsInUse(index)) {
        return true;
    }
    return file.WriteString(kCustomSection, table.name(index), std::nullopt);
}

// Selects the row above: deleting row 3 selects row 2, and deleting row 0 passes -1, which clears
// the selection.
void CSettingsPage::SelectAfterDelete(int deletedRow) {
    ListSetCurSel(IDC_SETTING_LIST, deletedRow - 1);
    // The row above is already selected at this point. Without the clearing flag, emptying the
    // value field would store an empty text as that setting's value.
    ClearFields();
    if (ListGetCurSel(IDC_SETTING_LIST) >= 0) {
        // Moves the table on to the newly selected setting first, so that the trimming in
        // ShowSelection applies to it and not to the deleted one.
        SettingsTable::Instance().SetSelectedIndex(SelectedTableIndex());
    }
    ShowSelection();
}

void CSettingsPage::ClearFields() {
    clearingFields_ = true;
    SetDlgItemText(IDC_SETTING_VALUE, "");
    SetDlgItemText(IDC_SETTING_NAME, "");
    SetDlgItemText(IDC_SETTING_DESCRIPTION, "");
    clearingFields_ = false;
}

// The shown value is checked before the dialog opens because a successful addition shows another
// setting, and later checks cover only the one shown.
void CSettingsPage::OnAddSetting() {
    if (!CommitAndValidate()) {
        return;
    }
    CAddSettingDlg dialog(*this);
    dialog.DoModal(this);
    GotoDlgCtrl(IDC_SETTING_VALUE);
    SelectAllText(IDC_SETTING_VALUE);
}

AddResult CSettingsPage::AddSetting(std::string_view text, int catalogueIndex) {
    ListBoxRows rows(*this);
    return SettingsTable::Instance().AddSetting(WizardOptionsFile(), rows, text, catalogueIndex);
}

// Only the shown setting is checked; its value is trimmed in the table, the field keeps the
// text as typed.
bool CSettingsPage::ShownValueIsValid() {
    SettingsTable& table = SettingsTable::Instance();
    const int shown = table.selectedIndex();
    if (!table.IsInUse(shown)) {
        return true;
    }
    table.SetValue(shown, Trim(table.value(shown)));
    if (const std::optional<std::string> warning = table.ValidateSetting(shown)) {
        ShowWarning(*warning);
        return false;
    }
    return true;
}

// After a warning the whole text is selected, so that typing replaces the rejected value.
bool CSettingsPage::CommitAndValidate() {
    if (ShownValueIsValid()) {
        return true;
    }
    GotoDlgCtrl(IDC_SETTING_VALUE);
    SelectAllText(IDC_SETTING_VALUE);
    return false;
}

void CSettingsPage::OnNext() {
    if (CommitAndValidate()) {
        ShowNextPage(*this, nextPage, WizardState::Instance().directoriesPageCreated);
    }
}

void CSettingsPage::OnBack() {
    if (CommitAndValidate()) {
        ShowPreviousPage(*this, previousPage);
    }
}

// Checks without moving the focus to the value field, unlike Next and Back, and then leaves
// finishing to the first page.
void CSettingsPage::OnFinish() {
    if (ShownValueIsValid()) {
        WizardState::Instance().firstPage->FinishWizard();
    }
}

void CSettingsPage::OnHelp() {
    ShowPageHelp(kHelpContext);
}

void CSettingsPage::SaveStep(FinishUpdate& update, const OptionsFile& file) {
    const ListBoxRows rows(*this);
    const SettingsTable& table = SettingsTable::Instance();
    // Nothing is written then, and the chain stops as after a failed write.
    if (const std::optional<std::string> warning = table.UnholdableSettingMessage(file, rows)) {
        update.AddRefusal(true, *warning);
    } else {
        update.AddStep(table.SettingsWrites(rows), true,
                       SettingsTable::SaveFailureMessage(file.Path()));
    }
    CWizardApp::Instance().SelectOptionsFile();
    if (nextPage) {
        nextPage->SaveStep(update, file);
    }
}

void CSettingsPage::OnCancel() {
    CancelFromLaterPage(*this);
}

void CSettingsPage::OnClose() {
    Dialog::OnClose();
    ForwardClose(nextPage.get());
}

}  // namespace kitforge
