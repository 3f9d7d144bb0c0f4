#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/CommandMap.h"
#include "platform/Dialog.h"

namespace kitforge {

class CDirectoriesPage;

// The last wizard page: the voice component, extra files and how existing files are treated.
// It loads its values from the current options file once, when its window is made; exactly one
// of its three overwrite-mode radio buttons is selected from then on.
class CComponentsPage final : public Dialog {
public:
    explicit CComponentsPage(CDirectoriesPage& previous);

    // Writes the page's five keys exactly as the controls hold them and warns once if any write
    // failed; the end of the save chain.
    void SaveStep();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int controlId, Notify code) override;
    void OnCancel() override;

private:
    void LoadValues();
    void LoadMode();
    std::string_view SelectedModeWord() const;
    // The warning to show, or nothing when every write succeeded; all are tried unless a
    // field's text cannot be held, and then none is.
    std::optional<std::string> WriteValues();

    void OnBack();
    void OnFinish();
    void OnHelp();

    static const CommandEntry<CComponentsPage> kCommands[];

    CDirectoriesPage& previousPage;
};

}  // namespace kitforge
