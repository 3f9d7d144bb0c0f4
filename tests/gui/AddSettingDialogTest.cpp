/*
 * Drives the Add Setting dialog as a user would and checks what it leaves behind, first in the
 * list of the settings page and, where a test ends with Finish, in Instopt.ini. The fixture writes
 * an options file, takes the wizard to the settings page and opens the dialog from there, so a
 * page has to be open before any dialog helper is used. A refused name raises a warning, which has
 * to be answered before the test can go on to the page. Tests end by cancelling or finishing the
 * page they opened.
 */
#include "platform/CodePage.h"
#include "platform/Driver.h"
#include "platform/Notify.h"
#include "res/AddSettingTemplate.h"
#include "res/DialogIds.h"
#include "res/SettingsTemplate.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/WizardSteps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kitforge::test {
namespace {

// Put in front of every options file written here and repeated in the text expected after Finish,
// so a change to these lines by the program fails the test.
constexpr std::string_view kHeader = "[General]\r\nAPP_VERSION=5.2.1\r\n";
constexpr std::string_view kSmtpDescription = "The name of your SMTP server";

// In catalogue order, and the position is the row number the tests use: row 2 is "SMTP Server
// Name", and -1 stands for no row. A label added or moved here needs the same change in the key
// names of the first test.
const std::vector<std::string> kLabels = {
    "POP Server Name",
    "POP Account",
    "SMTP Server Name",
    "SMTP Authorization Allowed?",
    "SMTP Authorization Required?",
    "SMTP Authorizations Disallowed",
    "Use ACAP Server?",
    "ACAP Server Name",
    "ACAP Port Number",
    "Email Return Address",
    "Auto-receive Attachments?",
    "Auto-receive Attachments Folder",
    "Days to Leave on Server",
    "Domain Qualifier",
};

// The Add Setting dialog opened from a settings page that lists one setting.
class AddSettingDialog : public WizardTest {
protected:
    TempDir dir;
    // Initialised from dir, so dir has to stay declared above these two members.
    std::string output = dir / "out";
    std::string options = (dir.Path() / "out" / "Instopt.ini").string();

    // The file is written before the wizard is sent to its folder, because the page fills its list
    // from it. With the default section the list holds the single row "POP Server Name", from
    // which the expected rows and counts of most tests start.
    void OpenPage(std::string_view custom = "[Custom]\r\nPopServer=pop.example\r\n") {
        dir.Write("out/Instopt.ini", std::string(kHeader) + std::string(custom));
        GoToSettingsPage(output);
    }

    // A failed ASSERT leaves only this helper, not the test that called it, which then runs on
    // without a dialog.
    static void OpenDialog() {
        Driver::Click(IDD_SETTINGS, IDC_ADD_SETTING);
        ASSERT_TRUE(Driver::IsShown(IDD_ADD_SETTING)) << Driver::Screen();
    }

    // Opens the dialog, types the text into the combo box and presses OK.
    static void AddByTyping(std::string_view text) {
        OpenDialog();
        Driver::Type(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO, text);
        Driver::Click(IDD_ADD_SETTING, kIdOk);
    }

    static std::string ComboText() { return Driver::Text(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO); }
    // Holds the key as the file stores it, not the label: "SMTPServer" for "SMTP Server Name".
    // Text that matches no label shows up here as it stands.
    static std::string NameField() { return Driver::Text(IDD_ADD_SETTING, IDC_ADD_SETTING_NAME); }
    static std::string DescriptionField() {
        return Driver::Text(IDD_ADD_SETTING, IDC_ADD_SETTING_DESCRIPTION);
    }
    static std::vector<std::string> PageRows() {
        return Driver::Rows(IDD_SETTINGS, IDC_SETTING_LIST);
    }

    // To be called right after the click that should be refused, while the message is still open.
    // The dialog must still be there behind the message and gone once it is answered, so another
    // try needs OpenDialog again.
    static void ExpectWarning(std::string_view text) {
        const auto message = Driver::Message();
        ASSERT_TRUE(message.has_value()) << Driver::Screen();
        EXPECT_EQ(message->text, text);
        EXPECT_TRUE(message->warningIcon);
        EXPECT_TRUE(Driver::IsShown(IDD_ADD_SETTING)) << "shown while the dialog is open";
        Driver::AnswerMessage(Answer::Ok);
        EXPECT_FALSE(Driver::IsShown(IDD_ADD_SETTING)) << "the dialog closes after a warning";
    }
};

TEST_F(AddSettingDialog, OffersEveryCatalogueLabelInOrderEvenWhenAllAreListed) {
    std::string custom = "[Custom]\r\n";
    // The keys stand in the order of kLabels, so one vector serves for both the page's rows and
    // the combo box's entries. Settings already on the page are still offered; picking one again
    // is refused only on OK.
    for (const char* name :
         {"PopServer", "POPAccount", "SMTPServer", "SmtpAuthAllowed", "SmtpAuthRequired",
          "SmtpAuthBanished", "UseAcapServer", "ACAPServer", "ACAPPort", "ReturnAddress",
          "AutoReceiveAttachments", "AutoReceiveAttachmentsDirectory", "LeaveOnServerDays",
          "DomainQualifier"}) {
        custom += std::string(name) + "=1\r\n";
    }
    OpenPage(custom);
    EXPECT_EQ(PageRows(), kLabels);
    OpenDialog();
    EXPECT_EQ(Driver::Caption(IDD_ADD_SETTING), "Add Setting");
    EXPECT_EQ(Driver::Rows(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO), kLabels);
    EXPECT_EQ(Driver::SelectedRow(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO), -1);
    EXPECT_EQ(ComboText(), "");
    EXPECT_EQ(NameField(), "");
    EXPECT_EQ(DescriptionField(), "");
    EXPECT_TRUE(Driver::HasFocus(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO));
    Driver::Click(IDD_ADD_SETTING, kIdCancel);
    EXPECT_FALSE(Driver::IsShown(IDD_ADD_SETTING));
    CancelOn(IDD_SETTINGS);
}

TEST_F(AddSettingDialog, APickedEntryIsListedUnderItsLabelOnceOnly) {
    OpenPage();
    OpenDialog();
    Driver::ClickRow(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO, 2);
    EXPECT_EQ(ComboText(), "SMTP Server Name");
    EXPECT_EQ(DescriptionField(), kSmtpDescription);
    EXPECT_EQ(NameField(), "SMTPServer");
    Driver::Click(IDD_ADD_SETTING, kIdOk);
    EXPECT_FALSE(Driver::IsShown(IDD_ADD_SETTING));
    EXPECT_EQ(PageRows(), (std::vector<std::string>{"POP Server Name", "SMTP Server Name"}));
    // The new row goes to the end and becomes the selected one, so the page's name and description
    // fields below must already be those of the added setting.
    EXPECT_EQ(Driver::SelectedRow(IDD_SETTINGS, IDC_SETTING_LIST), 1);
    EXPECT_EQ(Driver::Text(IDD_SETTINGS, IDC_SETTING_NAME), "SMTPServer");
    EXPECT_EQ(Driver::Text(IDD_SETTINGS, IDC_SETTING_DESCRIPTION), kSmtpDescription);

    // The same entry a second time: the warning comes and the list keeps its two rows.
    OpenDialog();
    Driver::ClickRow(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO, 2);
    Driver::Click(IDD_ADD_SETTING, kIdOk);
    ExpectWarning("Cannot add setting because it's already in the list.");
    EXPECT_EQ(PageRows(), (std::vector<std::string>{"POP Server Name", "SMTP Server Name"}));
    CancelOn(IDD_SETTINGS);
}

// What the combo box shows as it is typed into: completion from the labels, the highlighted
// remainder, and the name and description that follow from what it then selects.
TEST_F(AddSettingDialog, TypingCompletesFromTheLabelsAndShowsTheMatch) {
    struct Step {
        std::string text;  // typed at the caret; empty for the key
        Key key = Key::End;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::string text;
        // Start and end of the highlighted text; equal numbers mean a bare caret. After "smtp" the
        // box holds the 16 characters of "SMTP Server Name", and 4 to 16 is the completed
        // remainder that the next letter would replace.
        std::pair<int, int> selection;
        int selectedRow;
        std::string nameField;
    };
    // A match also takes over the label's capitals: "pop" turns into "POP", the "s" after it fits
    // no label, and "popserver" ends as "POPserver" with no row. Backspace after "p" removes only
    // the highlighted remainder; the "P" left over still selects row 0, so the name field stays
    // "PopServer".
    const Case cases[] = {
        {"smtp", {{"smtp"}}, "SMTP Server Name", {4, 16}, 2, "SMTPServer"},
        {"second label", {{"pop a"}}, "POP Account", {5, 11}, 1, "POPAccount"},
        {"stops matching", {{"popserver"}}, "POPserver", {9, 9}, -1, "POPserver"},
        {"no label", {{"MyOption"}}, "MyOption", {8, 8}, -1, "MyOption"},
        {"backspace does not complete", {{"p"}, {"", Key::Backspace}}, "P", {1, 1}, 0, "PopServer"},
        {"delete does not complete", {{"p"}, {"", Key::Delete}}, "P", {1, 1}, 0, "PopServer"},
        {"the next letter completes again",
         {{"p"}, {"", Key::Backspace}, {"o"}},
         "POP Server Name",
         {2, 15},
         0,
         "PopServer"},
        {"delete inside does not complete",
         {{"pop a"}, {"", Key::Home}, {"", Key::Delete}},
         "OP Account",
         {0, 0},
         -1,
         "OP Account"},
        {"caret inside stays",
         {{"op"}, {"", Key::Home}, {"p"}},
         "POP Server Name",
         {1, 1},
         0,
         "PopServer"},
    };
    OpenPage();
    // All cases share one page. Each opens a new dialog, which starts out empty, and cancels it,
    // so no case sees the text or rows of another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenDialog();
        for (const Step& step : c.steps) {
            if (step.text.empty()) {
                Driver::PressKey(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO, step.key);
            } else {
                Driver::Type(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO, step.text);
            }
        }
        EXPECT_EQ(ComboText(), c.text);
        EXPECT_EQ(Driver::EditSelection(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO), c.selection);
        EXPECT_EQ(Driver::SelectedRow(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO), c.selectedRow);
        EXPECT_EQ(NameField(), c.nameField);
        // The description comes from the catalogue entry, so it is filled exactly when a row is
        // selected.
        EXPECT_EQ(DescriptionField().empty(), c.selectedRow < 0);
        Driver::Click(IDD_ADD_SETTING, kIdCancel);
    }
    EXPECT_EQ(PageRows(), std::vector<std::string>{"POP Server Name"}) << "Cancel adds nothing";
    CancelOn(IDD_SETTINGS);
}

TEST_F(AddSettingDialog, ATypedNameIsListedTrimmedWithTheValueTheFileHolds) {
    // MyOption is no catalogue name, so it gets a row only once it is added. Its blanks are
    // dropped on loading, and Finish then writes "MyOption=stored" although nobody edited the
    // value.
    OpenPage("[Custom]\r\nPopServer=pop.example\r\nMyOption=  stored \r\n");
    AddByTyping("  MyOption ");
    EXPECT_EQ(PageRows(), (std::vector<std::string>{"POP Server Name", "MyOption"}));
    EXPECT_EQ(Driver::Text(IDD_SETTINGS, IDC_SETTING_NAME), "MyOption");
    EXPECT_EQ(Driver::Text(IDD_SETTINGS, IDC_SETTING_VALUE), "stored");
    EXPECT_EQ(Driver::Text(IDD_SETTINGS, IDC_SETTING_DESCRIPTION), "");
    EXPECT_FALSE(Driver::IsEnabled(IDD_SETTINGS, IDC_USE_DEFAULT));
    FinishOn(IDD_SETTINGS);
    EXPECT_EQ(ReadFile(options),
              std::string(kHeader) + "[Custom]\r\nPopServer=pop.example\r\nMyOption=stored\r\n");
}

TEST_F(AddSettingDialog, BlankTextAddsNothingAndSaysNothing) {
    OpenPage();
    // Trimming leaves an empty name, which closes the dialog like Cancel instead of raising a
    // warning.
    AddByTyping("   ");
    EXPECT_FALSE(Driver::Message().has_value());
    EXPECT_FALSE(Driver::IsShown(IDD_ADD_SETTING));
    EXPECT_EQ(PageRows(), std::vector<std::string>{"POP Server Name"});
    CancelOn(IDD_SETTINGS);
}

TEST_F(AddSettingDialog, TheCloseBoxAddsAsOkDoesWhileEscapeAndCancelAddNothing) {
    struct Case {
        const char* name;
        std::function<void()> close;
        bool adds;
    };
    const Case cases[] = {
        {"close box", [] { Driver::CloseBox(IDD_ADD_SETTING); }, true},
        {"escape", [] { Driver::PressKey(IDD_ADD_SETTING, Key::Escape); }, false},
        {"cancel", [] { Driver::Click(IDD_ADD_SETTING, kIdCancel); }, false},
        {"enter", [] { Driver::PressKey(IDD_ADD_SETTING, Key::Enter); }, true},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // CancelOn ends the wizard at the bottom of each round, so later rounds need a new one.
        // OpenPage then writes the file afresh, and the count starts from one row again: 2 if
        // closing added the name, else 1.
        if (!first) {
            StartWizard();
        }
        first = false;
        OpenPage();
        OpenDialog();
        Driver::Type(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO, "MyOption");
        c.close();
        EXPECT_FALSE(Driver::IsShown(IDD_ADD_SETTING));
        EXPECT_EQ(PageRows().size(), c.adds ? 2U : 1U);
        CancelOn(IDD_SETTINGS);
    }
}

TEST_F(AddSettingDialog, RefusesOnlyNamesThatCannotBeStoredAsAKey) {
    struct Case {
        const char* name;
        bool refused;
    };
    // In an options file a line starting with "[" is a header and one starting with ";" a comment,
    // while "=" ends the key. Inside a name the brackets and the semicolon do no harm, so "x[y;z]"
    // is accepted.
    const Case cases[] = {{"a=b", true}, {"[Custom", true}, {";note", true}, {"x[y;z]", false}};
    OpenPage();
    // Grows only with accepted names, so a refused one that still slipped into the list would show
    // in the comparison.
    std::vector<std::string> rows = PageRows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddByTyping(c.name);
        if (c.refused) {
            ExpectWarning("Cannot add setting because its name cannot be stored in Instopt.ini.");
        } else {
            rows.emplace_back(c.name);
        }
        EXPECT_EQ(PageRows(), rows);
    }
    FinishOn(IDD_SETTINGS);
    EXPECT_EQ(ReadFile(options),
              std::string(kHeader) + "[Custom]\r\nPopServer=pop.example\r\nx[y;z]=\r\n");
}

// A name with Cyrillic letters, in a file whose code page lacks them, could never be written.
TEST_F(AddSettingDialog, RefusesANameTheCodePageCannotHold) {
    const std::string name = "\xD0\x9F\xD1\x80\xD0\xB8";
    // A UTF-8 or Cyrillic code page can store these letters, and then there is nothing to refuse.
    if (CodePageFromText(name, AnsiCodePage())) {
        GTEST_SKIP() << "code page " << AnsiCodePage() << " holds Cyrillic letters";
    }
    OpenPage();
    const std::vector<std::string> rows = PageRows();
    OpenDialog();
    // Set as a whole, since the driver's Type handles ASCII only.
    Driver::ReplaceText(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO, name);
    Driver::Click(IDD_ADD_SETTING, kIdOk);
    ExpectWarning("Cannot add setting because its name cannot be stored in Instopt.ini.");
    EXPECT_EQ(PageRows(), rows);
    CancelOn(IDD_SETTINGS);
}

// The table has room for 86 settings added by name in one run.
TEST_F(AddSettingDialog, AFullTableRefusesANameAndLeavesTheListAsItWas) {
    OpenPage();
    // Extra0 to Extra85 are 86 different names; with the POP Server Name row from the file that
    // makes 87 rows.
    for (int i = 0; i < 86; ++i) {
        AddByTyping("Extra" + std::to_string(i));
    }
    // The loop does not look for warnings, so one raised by an early refusal would still be open
    // here.
    ASSERT_FALSE(Driver::Message().has_value()) << Driver::Screen();
    const std::vector<std::string> rows = PageRows();
    ASSERT_EQ(rows.size(), 87U);
    AddByTyping("OneTooMany");
    ExpectWarning("Cannot add setting because the maximum number of settings has been reached.");
    EXPECT_EQ(PageRows(), rows);
    // Row 2 was not on the page before, so finding its label last shows that it was added even
    // with the table full.
    OpenDialog();
    Driver::ClickRow(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO, 2);
    Driver::Click(IDD_ADD_SETTING, kIdOk);
    EXPECT_EQ(PageRows().back(), "SMTP Server Name") << "a catalogue entry needs no new entry";
    CancelOn(IDD_SETTINGS);
}

}  // namespace
}  // namespace kitforge::test
