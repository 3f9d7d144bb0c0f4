// The application object's choice of the options file that the pages read and write.
#include "app/CWizardApp.h"
#include "app/WizardState.h"
#include "options/OptionsFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace kitforge {
namespace {

class WizardAppSelection : public ::testing::Test {
protected:
    // The wizard state is one instance shared by the whole process, so a path that one test puts
    // there would still be set in the next. Assigning a default state first keeps the tests
    // independent of their order.
    void SetUp() override { WizardState::Instance() = WizardState{}; }

    std::string Version() const {
        // Opens the selected path anew on each call, so the answer follows the selection at that
        // moment.
        return OptionsFile(application_.SelectedFile()).ReadString("General", "APP_VERSION");
    }

    test::TempDir folder_;
    CWizardApp application_;
};

TEST_F(WizardAppSelection, StartsWithNoFile) {
    EXPECT_EQ(application_.SelectedFile(), "");
    EXPECT_EQ(&CWizardApp::Instance(), &application_);
}

TEST_F(WizardAppSelection, SelectOptionsFileTakesThePathFromTheWizardState) {
    const std::string path = folder_ / "Instopt.ini";
    test::WriteFile(path, "[General]\r\nAPP_VERSION=5.2.1\r\n");
    WizardState::Instance().optionsFilePath = path;
    // This file is never written, so the version reads as empty, and the next selection has to
    // replace a path already held.
    application_.SelectFile(folder_ / "other.ini");
    EXPECT_EQ(Version(), "");

    application_.SelectOptionsFile();
    EXPECT_EQ(application_.SelectedFile(), path);
    EXPECT_EQ(application_.ProfileName(), path);
    EXPECT_EQ(Version(), "5.2.1");
}

TEST_F(WizardAppSelection, KeepsItsOwnCopyOfThePath) {
    std::string path = folder_ / "Instopt.ini";
    test::WriteFile(path, "[General]\r\nAPP_VERSION=5.2.1\r\n");
    application_.SelectFile(path);
    // Overwrites the source string: a view or pointer kept to it would now give other text.
    path.assign("elsewhere");
    EXPECT_EQ(application_.SelectedFile(), folder_ / "Instopt.ini");
    EXPECT_EQ(Version(), "5.2.1");
}

}  // namespace
}  // namespace kitforge
