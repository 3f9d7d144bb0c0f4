/*
 * Runs the whole wizard as one modal call inside start-up, and holds what its pages share: the
 * selected options file and the deadline of a Finish run.
 */
#include "app/CWizardApp.h"

#include "app/WizardState.h"
#include "installer_files/COutputFolderPage.h"

namespace kitforge {

CWizardApp& CWizardApp::Instance() {
    // The unchecked cast relies on the current Application being a CWizardApp that already exists.
    return static_cast<CWizardApp&>(*Application::Current());
}

bool CWizardApp::InitInstance() {
    COutputFolderPage firstPage;
    SetMainWindow(&firstPage);
    firstPage.DoModal();
    // firstPage lives on this stack frame, so the main-window pointer is cleared before the page
    // goes.
    SetMainWindow(nullptr);
    return false;
}

void CWizardApp::SelectFile(std::string_view path) {
    selectedFile_ = std::string(path);
}

void CWizardApp::SelectOptionsFile() {
    SelectFile(WizardState::Instance().optionsFilePath);
}

void CWizardApp::BeginFinish() {
    finishDeadline_ = LockWait::Clock::now() + LockWait::kDefaultTimeout;
}

void CWizardApp::EndFinish() {
    finishDeadline_.reset();
}

LockWait CWizardApp::WriteLockWait() const {
    return LockWait{finishDeadline_, PaintWhileBusy};
}

const std::string& CWizardApp::ProfileName() const {
    return selectedFile_.empty() ? Application::ProfileName() : selectedFile_;
}

}  // namespace kitforge
