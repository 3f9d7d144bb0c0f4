#include "tests/support/ProgramRun.h"

#include "app/WizardState.h"
#include "platform/Driver.h"
#include "settings/SettingsTable.h"

namespace kitforge::test {

std::string ProgramPath() {
    return KITFORGE_PROGRAM_PATH;
}

void ResetProcessState() {
    WizardState::Instance() = WizardState{};
    SettingsTable::Instance().Reset();
}

void WizardTest::SetUp() {
    StartWizard();
}

void WizardTest::TearDown() {
    Driver::EndRun();
    application_.reset();
}

void WizardTest::StartWizard(const std::string& programPath) {
    ResetProcessState();
    application_ = std::make_unique<CWizardApp>();
    Driver::Start(*application_, programPath);
}

}  // namespace kitforge::test
