#pragma once

#include "platform/CommandMap.h"
#include "platform/Dialog.h"
#include "settings/CAutoCompleteCombo.h"

namespace kitforge {

class CSettingsPage;

// The modal dialog that names one more client setting for the settings page that owns it:
// a catalogue entry picked or typed by its label, or any other setting typed by its name. OK,
// Enter and the close box add the setting through the page's AddSetting and close with kIdOk,
// also after a warning; Cancel and Escape close with kIdCancel and add nothing. A blank name
// adds nothing and shows nothing. A name that cannot be stored as a key of the options file,
// a full table, a setting already listed and a row the list refuses each show their warning.
class CAddSettingDlg final : public Dialog {
public:
    explicit CAddSettingDlg(CSettingsPage& owner);
    ~CAddSettingDlg() override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int controlId, Notify code) override;
    void OnOK() override;
    void OnClose() override;

private:
    void OnSelChange();
    void OnEditChange();
    void ShowCatalogueEntry(int index);
    void AddNamedSetting();

    static const CommandEntry<CAddSettingDlg> kCommands[];

    CSettingsPage& settingsPage;
    CAutoCompleteCombo combo;
    // The catalogue entry the combo box last reported as selected, -1 for none.
    int catalogueIndex = -1;
};

}  // namespace kitforge
