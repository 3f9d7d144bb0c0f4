#include "platform/Driver.h"
#include "platform/Notify.h"
#include "res/ComponentsTemplate.h"
#include "res/DialogIds.h"
#include "res/DirectoriesTemplate.h"
#include "res/OutputFolderTemplate.h"
#include "res/SettingsTemplate.h"
#include "res/SourceFolderTemplate.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/WizardSteps.h"

#include <gtest/gtest.h>

namespace kitforge::test {
namespace {

class Help : public WizardTest {
protected:
    TempDir dir;
    std::string output =
        (dir.Write("out/Instopt.ini", "[General]\r\nAPP_VERSION=5.2.1\r\n"), dir / "out");
};

struct HelpCase {
    int page;
    int helpButton;
    unsigned context;
};

TEST_F(Help, EachPageShowsItsTopicForHelpAndItsDialogTopicForF1) {
    const HelpCase cases[] = {
        {IDD_OUTPUT_FOLDER, IDC_HELP_OUTPUT, 6},  {IDD_SOURCE_FOLDER, IDC_HELP_SOURCE, 7},
        {IDD_SETTINGS, IDC_HELP_SETTINGS, 3},     {IDD_DIRECTORIES, IDC_HELP_DIRECTORIES, 5},
        {IDD_COMPONENTS, IDC_HELP_COMPONENTS, 4},
    };
    Driver::Type(IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER, output);
    for (const HelpCase& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        Driver::Click(c.page, c.helpButton);
        auto shown = Driver::Help();
        ASSERT_TRUE(shown.has_value()) << Driver::Screen();
        EXPECT_EQ(shown->context, c.context);
        EXPECT_FALSE(shown->title.empty());
        EXPECT_TRUE(Driver::IsShown(c.page)) << "the page stays as it was";

        Driver::PressKey(c.page, Key::F1);
        shown = Driver::Help();
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->context, 131072U + static_cast<unsigned>(c.page));

        if (c.page != IDD_COMPONENTS) {
            Driver::Click(c.page, IDC_NEXT);
        }
    }
    CancelOn(IDD_COMPONENTS);
    EXPECT_FALSE(Driver::Help().has_value()) << "the end of the program closes the help window";
}

TEST_F(Help, AMissingHelpFileSaysHelpCannotBeLaunched) {
    Driver::Click(IDD_OUTPUT_FOLDER, kIdCancel);
    ASSERT_TRUE(Driver::WaitUntilEnded());
    StartWizard(dir / "bin/kitforge");
    Driver::Click(IDD_OUTPUT_FOLDER, IDC_HELP_OUTPUT);
    const auto message = Driver::Message();
    ASSERT_TRUE(message.has_value()) << Driver::Screen();
    EXPECT_EQ(message->text, "Failed to launch help.");
    EXPECT_EQ(message->caption, "kitforge");
    EXPECT_TRUE(message->warningIcon);
    Driver::AnswerMessage(Answer::Ok);
    EXPECT_TRUE(Driver::IsShown(IDD_OUTPUT_FOLDER));
    CancelOn(IDD_OUTPUT_FOLDER);
}

}  // namespace
}  // namespace kitforge::test
