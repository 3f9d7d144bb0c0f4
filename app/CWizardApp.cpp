#include "app/CWizardApp.h"

#include "installer_files/COutputFolderPage.h"
#include "options/OptionsFile.h"

namespace kitforge {

bool CWizardApp::InitInstance() {
    COutputFolderPage firstPage;
    SetMainWindow(&firstPage);
    firstPage.DoModal();
    SetMainWindow(nullptr);
    return false;
}

const std::string& CWizardApp::ProfileName() const {
    const std::string& selected = OptionsFile::Instance().CurrentPath();
    return selected.empty() ? Application::ProfileName() : selected;
}

}  // namespace kitforge
