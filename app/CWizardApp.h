#pragma once

#include <string>
#include <string_view>

#include "platform/Application.h"

namespace kitforge {

// The program's application object: start-up runs the first wizard page modally as the main
// window, and the whole wizard runs inside that run. Start-up then reports that the
// application did not start, so the program ends without a message loop of its own.
//
// It also keeps the one options file that the pages read and write: empty at start, replaced
// by each selection. Pages make their OptionsFile from SelectedFile().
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

private:
    std::string selectedFile_;
};

}  // namespace kitforge
