#pragma once

#include "platform/Application.h"
#include "platform/LockedFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace kitforge {

// The program's application object: start-up runs the first wizard page modally as the main
// window, and the whole wizard runs inside that run. Start-up then reports that the
// application did not start, so the program ends without a message loop of its own.
//
// It also keeps the selected options file, the framework's profile name: empty at start,
// replaced by each selection. The pages select the wizard's options file where the wizard
// selects it; the file they read and write they take from WizardOptionsFile (PageChain.h).
class CWizardApp final : public Application {
public:
    // The one application object; the program and every GUI test make one before any page.
    static CWizardApp& Instance();

    bool InitInstance() override;

    // Makes a copy of path the options file for every following read and write.
    void SelectFile(std::string_view path);
    // SelectFile with the options-file path of the wizard state.
    void SelectOptionsFile();
    const std::string& SelectedFile() const { return selectedFile_; }

    // The options file once the wizard has selected one, else the framework's default name.
    const std::string& ProfileName() const override;

    // Between these, the one update of the Finish save chain waits for another program's lock
    // within one bound.
    void BeginFinish();
    void EndFinish();
    // How a page's write waits for a lock: within the Finish bound while Finish runs, else by
    // the writer's own default; the windows keep painting meanwhile.
    LockWait WriteLockWait() const;

private:
    std::string selectedFile_;
    std::optional<LockWait::Clock::time_point> finishDeadline_;
};

}  // namespace kitforge
