#include "tests/support/ProgramRun.h"

#include "app/WizardState.h"
#include "platform/Driver.h"
#include "res/DialogIds.h"
#include "settings/SettingsTable.h"
#include "tests/support/WizardSteps.h"

namespace kitforge::test {

std::string ProgramPath() {
    return KITFORGE_PROGRAM_PATH;
}

void ResetProcessState() {
    WizardState::Instance() = WizardState{};
    SettingsTable::Instance() = SettingsTable();
}

void WizardTest::SetUp() {
    StartWizard();
}

void WizardTest::TearDown() {
    // A test skipped on this system leaves the wizard on the page that SetUp opened.
    if (IsSkipped() && Driver::IsRunning()) {
        CancelOn(IDD_OUTPUT_FOLDER);
    }
    Driver::EndRun();
    application_.reset();
}

void WizardTest::StartWizard(const std::string& programPath) {
    ResetProcessState();
    application_ = std::make_unique<CWizardApp>();
    Driver::Start(*application_, programPath);
}

}  // namespace kitforge::test
