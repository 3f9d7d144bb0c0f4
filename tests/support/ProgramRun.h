#pragma once

#include "app/CWizardApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kitforge::test {

// The path the program runs under in tests: the built program, beside its help file.
std::string ProgramPath();

// Puts the process-wide objects back to their state at program load, so that each run of the
// wizard in a test starts as a fresh process would.
void ResetProcessState();

// A test that runs the real wizard and acts on it through the driver. The wizard starts in
// SetUp; a test that leaves it running fails, and everything is closed.
class WizardTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts another run of the program in the same test, as a second start would.
    void StartWizard(const std::string& programPath = ProgramPath());

private:
    std::unique_ptr<CWizardApp> application_;
};

}  // namespace kitforge::test
