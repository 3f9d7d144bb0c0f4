#pragma once

#include "platform/CommandMap.h"
#include "platform/Dialog.h"

#include <memory>
#include <optional>
#include <string>

namespace kitforge {

class CComponentsPage;
class FinishUpdate;
class OptionsFile;
class CSettingsPage;

// The fourth wizard page: the install-time directories and the desktop shortcut. It loads its
// values from the current options file once, when its window is made, and keeps two rules: the
// caption edit is enabled exactly while the shortcut box is ticked, and the data-directory
// prompt box is enabled exactly while the silent install directory is blank (it is cleared
// while disabled, and its state is remembered for when it comes back).
class CDirectoriesPage final : public Dialog {
public:
    explicit CDirectoriesPage(CSettingsPage& previous);
    ~CDirectoriesPage() override;

    // Adds the writes of the page's six keys, exactly as the controls hold them, to the Finish
    // update of file (one warning, naming the file, if any fails; none of them, with a warning that
    // names the field, when a field's text cannot be held in the file), then hands on to the
    // components page when it exists, whatever the results.
    void SaveStep(FinishUpdate& update, const OptionsFile& file);
    CComponentsPage* NextPage() const { return nextPage.get(); }

protected:
    bool OnInitDialog() override;
    bool OnCommand(int controlId, Notify code) override;
    void OnCancel() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void LoadValues(const OptionsFile& file);
    void LoadPrompt(const OptionsFile& file, bool silentDirectoryBlank);
    void AddWrites(FinishUpdate& update, const OptionsFile& file);

    void OnSilentDirectoryChanged();
    void OnShortcutClicked();
    void OnNext();
    void OnBack();
    void OnFinish();
    void OnHelp();

    static const CommandEntry<CDirectoriesPage> kCommands[];

    CSettingsPage& previousPage;
    // What the prompt box showed before a silent install directory disabled it.
    int rememberedPrompt = 0;
    std::unique_ptr<CComponentsPage> nextPage;
};

}  // namespace kitforge
