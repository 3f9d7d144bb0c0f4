/*
 * Checks the wizard's help: which topic opens for a page or dialog, where the help window appears,
 * how it behaves beside a modal dialog, and where the help file is looked for. The tests ask for
 * help by a page's Help button or by F1 and read the resulting window through Driver::Help, which
 * is empty when no help window is open. Tests that need a help file of their own first end the
 * running program, place the file relative to a chosen program path, and start the wizard again
 * with that path.
 */
#include "platform/Driver.h"
#include "platform/Geometry.h"
#include "platform/Notify.h"
#include "res/ComponentsTemplate.h"
#include "res/DialogIds.h"
#include "res/DirectoriesTemplate.h"
#include "res/MessageTemplate.h"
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
    // The comma operator writes the options file first and then yields the folder as the initial
    // value, so the file exists before a test body runs. This relies on dir being declared above.
    std::string output =
        (dir.Write("out/Instopt.ini", "[General]\r\nAPP_VERSION=5.2.1\r\n"), dir / "out");
};

struct HelpCase {
    int page;
    int helpButton;
    unsigned context;
};

TEST_F(Help, EachPageShowsItsTopicForHelpAndItsDialogTopicForF1) {
    // The rows follow the order of the wizard's pages, because the loop moves from one row to the
    // next by pressing Next.
    const HelpCase cases[] = {
        {IDD_OUTPUT_FOLDER, IDC_HELP_OUTPUT, 6},  {IDD_SOURCE_FOLDER, IDC_HELP_SOURCE, 7},
        {IDD_SETTINGS, IDC_HELP_SETTINGS, 3},     {IDD_DIRECTORIES, IDC_HELP_DIRECTORIES, 5},
        {IDD_COMPONENTS, IDC_HELP_COMPONENTS, 4},
    };
    // The output folder is the one value typed during the walk; the pages after it are passed with
    // Next as they open.
    Driver::Type(IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER, output);
    for (const HelpCase& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        Driver::Click(c.page, c.helpButton);
        auto shown = Driver::Help();
        ASSERT_TRUE(shown.has_value()) << Driver::Screen();
        EXPECT_EQ(shown->topic.context, c.context);
        EXPECT_FALSE(shown->topic.title.empty());
        EXPECT_TRUE(Driver::IsShown(c.page)) << "the page stays as it was";

        // The window from the button is still open here, so F1 also shows that an open help window
        // changes to another topic.
        Driver::PressKey(c.page, Key::F1);
        shown = Driver::Help();
        ASSERT_TRUE(shown.has_value());
        // A dialog's own topic is numbered 131072 plus the dialog's id, which keeps it apart from
        // the small numbers that the Help buttons use.
        EXPECT_EQ(shown->topic.context, 131072U + static_cast<unsigned>(c.page));

        // The components page is the last one and has no further page to move to; the program is
        // cancelled from it after the loop.
        if (c.page != IDD_COMPONENTS) {
            Driver::Click(c.page, IDC_NEXT);
        }
    }
    CancelOn(IDD_COMPONENTS);
    EXPECT_FALSE(Driver::Help().has_value()) << "the end of the program closes the help window";
}

TEST_F(Help, OpensLevelWithTheWizardUnderTheTopicsOwnTitle) {
    // Moving the wizard first shows that the help window takes its place from where the page is
    // now, not from where it opened.
    Driver::DragWindow(IDD_OUTPUT_FOLDER, 40, 30);
    Driver::Click(IDD_OUTPUT_FOLDER, IDC_HELP_OUTPUT);
    const auto shown = Driver::Help();
    ASSERT_TRUE(shown.has_value()) << Driver::Screen();
    EXPECT_EQ(shown->caption, shown->topic.title + " - Help");
    const Rect page = Driver::WindowRect(IDD_OUTPUT_FOLDER);
    const Rect help = shown->windowRect;
    EXPECT_EQ(help.top, page.top);
    EXPECT_EQ(help.Height(), page.Height());
    // Beside the page where the screen has room for it (Wine's desktop is 1024 pixels wide),
    // else against the screen's right edge (the offscreen screen is 800 pixels wide).
    EXPECT_TRUE(help.left == page.right || help.right == 800)
        << "page " << page.left << ".." << page.right << ", help " << help.left << ".."
        << help.right;
    EXPECT_GT(help.Width(), 300);

    // The page moves again while help is open. F1 then changes the topic, but the rectangle must
    // still be the one recorded before.
    Driver::DragWindow(IDD_OUTPUT_FOLDER, 10, 200);
    Driver::PressKey(IDD_OUTPUT_FOLDER, Key::F1);
    ASSERT_TRUE(Driver::Help().has_value());
    EXPECT_EQ(Driver::Help()->windowRect, help) << "an open window stays where it is";
    CancelOn(IDD_OUTPUT_FOLDER);
}

// Dialog topics longer than the window shows at once.
std::string LongDialogTopics() {
    // A topic is written as an "@topic" line with its number, a title line and then the text.
    // Sixty paragraphs with blank lines between them give the window something to scroll.
    std::string text;
    for (const unsigned context : {131072U + IDD_ADD_SETTING, 131072U + IDD_MESSAGE}) {
        text += "@topic " + std::to_string(context) + "\nLong topic\n";
        for (int i = 0; i < 60; ++i) {
            text += "Paragraph " + std::to_string(i) + " of a long topic.\n\n";
        }
    }
    return text;
}

// Scrolls the open help window and closes it with its keys, as the user would.
void ScrollAndCloseHelp(unsigned context) {
    // The window must already be open with the given topic; the assertion ends this helper early
    // if it is not, before its values are read.
    const auto shown = Driver::Help();
    ASSERT_TRUE(shown.has_value()) << Driver::Screen();
    EXPECT_EQ(shown->topic.context, context);
    ASSERT_GT(shown->scrollMaximum, 0) << "the topic must be longer than the window";
    EXPECT_EQ(shown->scrollPosition, 0) << "a topic opens at its top";
    Driver::PressHelpKey(Key::PageDown);
    ASSERT_TRUE(Driver::Help().has_value());
    EXPECT_GT(Driver::Help()->scrollPosition, 0) << "the help window scrolls";
    Driver::PressHelpKey(Key::Escape);
    EXPECT_FALSE(Driver::Help().has_value()) << "the help window closes";
}

TEST_F(Help, CanBeScrolledAndClosedWhileAModalDialogIsOpen) {
    // The program that is already running was not started from the path used below, so it has to
    // end before the wizard starts beside the long help file.
    Driver::Click(IDD_OUTPUT_FOLDER, kIdCancel);
    ASSERT_TRUE(Driver::WaitUntilEnded());
    dir.Write("bin/kitforge.HLP", LongDialogTopics());
    dir.Write("source/Setup.exe", "program");
    StartWizard(dir / "bin/kitforge");

    GoToSourcePage(output);
    Driver::Type(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, dir / "source");
    Driver::Click(IDD_SOURCE_FOLDER, IDC_NEXT);
    ASSERT_TRUE(Driver::IsShown(IDD_MESSAGE)) << Driver::Screen();
    Driver::PressKey(IDD_MESSAGE, Key::F1);
    ScrollAndCloseHelp(131072U + IDD_MESSAGE);
    // Escape went to the help window alone, so the dialog below it must still be waiting for its
    // answer.
    EXPECT_TRUE(Driver::IsShown(IDD_MESSAGE));
    // The output folder holds this version already: Cancel keeps its files and goes on.
    Driver::AnswerMessage(Answer::Cancel);

    ASSERT_TRUE(Driver::IsShown(IDD_SETTINGS)) << Driver::Screen();
    Driver::Click(IDD_SETTINGS, IDC_ADD_SETTING);
    ASSERT_TRUE(Driver::IsShown(IDD_ADD_SETTING)) << Driver::Screen();
    Driver::PressKey(IDD_ADD_SETTING, Key::F1);
    ScrollAndCloseHelp(131072U + IDD_ADD_SETTING);
    EXPECT_TRUE(Driver::IsShown(IDD_ADD_SETTING));
    Driver::Click(IDD_ADD_SETTING, kIdCancel);
    CancelOn(IDD_SETTINGS);
}

// An installed program finds its help in the data folder of its layout (share/kitforge beside
// its own folder), unless a help file lies beside it.
TEST_F(Help, ComesFromBesideTheProgramFirstElseFromItsSharedDataFolder) {
    Driver::Click(IDD_OUTPUT_FOLDER, kIdCancel);
    ASSERT_TRUE(Driver::WaitUntilEnded());
    dir.Write("bin/kitforge", "program");
    dir.Write("share/kitforge/kitforge.HLP", "@topic 6\nShared topic\nFrom the data folder.\n");
    // The first round has only the shared file. Its last step adds a file beside the program, so
    // the second round finds both and must take the nearer one.
    for (const char* title : {"Shared topic", "Topic beside"}) {
        SCOPED_TRACE(title);
        StartWizard(dir / "bin/kitforge");
        Driver::Click(IDD_OUTPUT_FOLDER, IDC_HELP_OUTPUT);
        const auto shown = Driver::Help();
        ASSERT_TRUE(shown.has_value()) << Driver::Screen();
        EXPECT_EQ(shown->topic.title, title);
        CancelOn(IDD_OUTPUT_FOLDER);
        dir.Write("bin/kitforge.HLP", "@topic 6\nTopic beside\nFrom beside the program.\n");
    }
}

TEST_F(Help, AMissingHelpFileSaysHelpCannotBeLaunched) {
    Driver::Click(IDD_OUTPUT_FOLDER, kIdCancel);
    ASSERT_TRUE(Driver::WaitUntilEnded());
    // No help file is written in this test, neither beside this program path nor in the shared
    // folder, so the lookup finds nothing.
    StartWizard(dir / "bin/kitforge");
    Driver::Click(IDD_OUTPUT_FOLDER, IDC_HELP_OUTPUT);
    const auto message = Driver::Message();
    ASSERT_TRUE(message.has_value()) << Driver::Screen();
    EXPECT_EQ(message->text, "Failed to launch help.");
    EXPECT_EQ(message->caption, "kitforge");
    EXPECT_TRUE(message->warningIcon);
    Driver::AnswerMessage(Answer::Ok);
    // The failed help request leaves the wizard usable: the page is still shown after the warning
    // and can be cancelled as usual.
    EXPECT_TRUE(Driver::IsShown(IDD_OUTPUT_FOLDER));
    CancelOn(IDD_OUTPUT_FOLDER);
}

}  // namespace
}  // namespace kitforge::test
