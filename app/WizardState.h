#pragma once

#include <string>

namespace kitforge {

class COutputFolderPage;

// The values that the wizard's pages share. There is one per process; every page reads and
// writes the fields directly, on the user-interface thread.
struct WizardState {
    std::string outputFolder;
    std::string sourceFolder;
    std::string optionsFilePath;
    bool filesCopied = false;
    COutputFolderPage* firstPage = nullptr;  // not owned: the first page lives in start-up
    bool sourcePageCreated = false;
    bool settingsPageCreated = false;
    bool directoriesPageCreated = false;
    bool componentsPageCreated = false;

    static WizardState& Instance();
};

}  // namespace kitforge
