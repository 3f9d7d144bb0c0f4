#pragma once

#include "platform/CommandMap.h"
#include "platform/Dialog.h"
#include "settings/SettingsTable.h"

#include <memory>
#include <string>
#include <string_view>

namespace kitforge {

class CDirectoriesPage;
class FinishUpdate;
class OptionsFile;
class CSourceFolderPage;

// The third wizard page: the client settings to preset in the options file. List box 1057 is
// the settings list (each row's item data is its table index); the value field edits the value
// of the selected setting in SettingsTable, which holds all the data. Back, Next, Add Setting
// and Finish first check the shown value by its kind and stay on the page after the table's
// warning. Delete Setting removes the key from the options file at once, and only then the row;
// when that removal fails it warns that the file cannot be written and the row stays where it
// was. Everything else reaches the file in the save chain.
class CSettingsPage final : public Dialog {
public:
    explicit CSettingsPage(CSourceFolderPage& previous);
    ~CSettingsPage() override;

    // Adds the listed settings' writes to the Finish update of file, as a step that the later ones
    // need whole, then hands on to the directories page when it exists.
    void SaveStep(FinishUpdate& update, const OptionsFile& file);
    CDirectoriesPage* NextPage() const { return nextPage.get(); }

    // The Add Setting dialog's entry point: lists the setting (see SettingsTable::AddSetting).
    // On AddOk the new row is selected and shown; any other result changed nothing and is for
    // the caller to report.
    AddResult AddSetting(std::string_view text, int catalogueIndex);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int controlId, Notify code) override;
    void OnCancel() override;
    void OnClose() override;

private:
    class ListBoxRows;

    void OnValueChanged();
    void ShowSelection();
    void OnUseDefault();
    void OnDeleteSetting();
    void OnAddSetting();
    void OnNext();
    void OnBack();
    void OnFinish();
    void OnHelp();

    int RowTableIndex(int row) const;
    int SelectedTableIndex() const;
    bool ShownValueIsValid();
    bool CommitAndValidate();
    static bool RemoveFromOptionsFile(OptionsFile& file, int index);
    void SelectAfterDelete(int deletedRow);
    void ClearFields();

    static const CommandEntry<CSettingsPage> kCommands[];

    CSourceFolderPage& previousPage;
    std::unique_ptr<CDirectoriesPage> nextPage;
    // True while Delete Setting empties the fields: that clearing is not an edit of a value.
    bool clearingFields_ = false;
};

}  // namespace kitforge
