#pragma once

#include "platform/CommandMap.h"
#include "platform/Dialog.h"

#include <optional>
#include <string>
#include <string_view>

namespace kitforge {

class CDirectoriesPage;
class FinishUpdate;
class OptionsFile;

// The last wizard page: the voice component, extra files and how existing files are treated.
// It loads its values from the current options file once, when its window is made; exactly one
// of its three overwrite-mode radio buttons is selected from then on.
class CComponentsPage final : public Dialog {
public:
    explicit CComponentsPage(CDirectoriesPage& previous);

    // Adds the writes of the page's five keys, exactly as the controls hold them, to the Finish
    // update of file (one warning, naming the file, if any fails; none of them, with a warning that
    // names the field, when a field's text cannot be held in the file); the end of the save chain.
    void SaveStep(FinishUpdate& update, const OptionsFile& file);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int controlId, Notify code) override;
    void OnCancel() override;

private:
    void LoadValues(const OptionsFile& file);
    void LoadMode(const OptionsFile& file);
    std::string_view SelectedModeWord() const;

    void OnBack();
    void OnFinish();
    void OnHelp();

    static const CommandEntry<CComponentsPage> kCommands[];

    CDirectoriesPage& previousPage;
};

}  // namespace kitforge
