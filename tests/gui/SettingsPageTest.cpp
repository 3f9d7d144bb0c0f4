/*
 * Drives the wizard's settings page as a user would and checks both what the page shows and the
 * exact bytes left in the options file. The fixture writes Instopt.ini under a temporary folder
 * and walks the wizard to the page; the Driver then selects, types and clicks, and the test closes
 * the wizard with Finish or Cancel. Deletions reach the file at once, while edited values wait for
 * Finish, so tests read the file before and after each of these steps. A message has to be
 * answered before the page is used again, and a test that loops over cases starts a new wizard for
 * every case after the first.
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

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kitforge::test {
namespace {

// The line ends are CRLF because expected files are built from this same text and compared byte
// for byte. The version matters too: an options file with a different one raises a question on the
// source folder page, which would stop the walk to the settings page.
constexpr std::string_view kHeader = "[General]\r\nAPP_VERSION=5.2.1\r\n";
constexpr std::string_view kAuthAllowedDescription =
    "Indicates whether SMTP authorization is allowed. 1 for yes or 0 for no.";

// "Café", which most code pages hold.
const std::string kCafe = "Caf\xC3\xA9";

// A text that the system's code page cannot hold, if there is one among these: Cyrillic, Greek
// and Thai letters, and a face that no ANSI code page holds.
std::optional<std::string> TextTheCodePageLacks() {
    // The candidates are tried in order and the first that fails to convert is returned. On a
    // Western code page that is the Cyrillic text; on a Cyrillic one the first text converts and
    // the Greek text is returned instead.
    for (const char* text :
         {"\xD0\x9F\xD1\x80\xD0\xB8", "\xCE\x95\xCE\xBB", "\xE0\xB8\x81", "\xF0\x9F\x98\x80"}) {
        if (!CodePageFromText(text, AnsiCodePage())) {
            return text;
        }
    }
    // Reached when all four texts convert, as under UTF-8. The caller then skips its test, since
    // it has no text that could be refused.
    return std::nullopt;
}

// The settings page opened on an options file whose text follows the version header.
class SettingsPage : public WizardTest {
protected:
    // Declared before the two paths because members are initialised in order of declaration and
    // both paths are built from it.
    TempDir dir;
    std::string output = dir / "out";
    std::string options = (dir.Path() / "out" / "Instopt.ini").string();

    // The given text follows directly on the [General] section, so it has to begin with a section
    // line of its own; a bare key would land in [General]. The file is written before the wizard
    // moves on, as the page fills its list from what the file holds when it opens.
    void Open(std::string_view rest) {
        dir.Write("out/Instopt.ini", std::string(kHeader) + std::string(rest));
        GoToSettingsPage(output);
    }

    static std::string Value() { return Driver::Text(IDD_SETTINGS, IDC_SETTING_VALUE); }
    static std::string Name() { return Driver::Text(IDD_SETTINGS, IDC_SETTING_NAME); }
    static std::string Description() { return Driver::Text(IDD_SETTINGS, IDC_SETTING_DESCRIPTION); }
    static std::vector<std::string> Rows() { return Driver::Rows(IDD_SETTINGS, IDC_SETTING_LIST); }
    static int SelectedRow() { return Driver::SelectedRow(IDD_SETTINGS, IDC_SETTING_LIST); }
    static bool UseDefaultEnabled() { return Driver::IsEnabled(IDD_SETTINGS, IDC_USE_DEFAULT); }

    // Replaces the whole text of the field, so a test passes the complete text it wants there and
    // need not clear the old one first.
    static void TypeValue(std::string_view text) {
        Driver::ReplaceText(IDD_SETTINGS, IDC_SETTING_VALUE, text);
    }

    // Checks the box and also answers it, so that the caller can go on using the page. A failed
    // ASSERT leaves only this helper, not the calling test, and the box then stays unanswered.
    static void ExpectWarning(const std::string& text) {
        const auto message = Driver::Message();
        ASSERT_TRUE(message.has_value()) << Driver::Screen();
        EXPECT_EQ(message->text, text);
        EXPECT_FALSE(message->question);
        EXPECT_TRUE(message->warningIcon);
        Driver::AnswerMessage(Answer::Ok);
    }

    // The offscreen platform activates no window when a modal box or dialog closes, so the keys
    // typed next would go nowhere; a key to the page activates it again.
    static void ReactivatePage() { Driver::PressKey(IDD_SETTINGS, Key::End); }

    std::string WriteFailure() const { return "Cannot write settings to \"" + options + "\"."; }

    // Replaces the whole permission set with read access for all, so writing fails while ReadFile
    // can still fetch the bytes for comparison. Call it only once the page is open: the source
    // folder page refuses a read-only options file, and the wizard would not get this far.
    void MakeOptionsReadOnly() const {
        std::filesystem::permissions(options, std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::group_read |
                                                  std::filesystem::perms::others_read);
    }
};

// Three different reasons lead to the same empty page: the section is missing, the known keys hold
// only blanks, or the key is not in the catalogue. In each case Finish has to leave the file
// exactly as it was, blank values and unknown keys included.
TEST_F(SettingsPage, ListsNothingWithoutAPresentCatalogueSetting) {
    struct Case {
        const char* name;
        std::string_view custom;
    };
    const Case cases[] = {
        {"no Custom section", "[User_Info]\r\nCREATE_SHORTCUT=1\r\n"},
        {"blank catalogue values", "[Custom]\r\nPopServer=   \r\nLeaveOnServerDays=\r\n"},
        {"only unknown keys", "[Custom]\r\nSomeOtherSetting=5\r\n"},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture has already started the wizard for the first case. Each case ends by
        // finishing it, so the later ones need a new one.
        if (!first) {
            StartWizard();
        }
        first = false;
        Open(c.custom);
        const std::string before = ReadFile(options);
        EXPECT_TRUE(Rows().empty());
        EXPECT_FALSE(Driver::IsEnabled(IDD_SETTINGS, IDC_SETTING_VALUE));
        EXPECT_FALSE(UseDefaultEnabled());
        EXPECT_EQ(Name(), "");
        EXPECT_EQ(Description(), "");
        // The button is clicked with no row to act on: it must do nothing, without a message and
        // without a change to the file.
        Driver::Click(IDD_SETTINGS, IDC_DELETE_SETTING);
        EXPECT_FALSE(Driver::Message().has_value());
        EXPECT_TRUE(Rows().empty());
        FinishOn(IDD_SETTINGS);
        EXPECT_EQ(ReadFile(options), before);
    }
}

// The only row is selected as the page opens, so its fields are filled without a click. The list
// shows the readable name, the name field the key from the file. The default button follows the
// text while it is typed: 0 differs from the default 1, typing 1 disables the button, and emptying
// the field enables it again.
TEST_F(SettingsPage, ShowsTheOnePresentSettingSelected) {
    Open("[Custom]\r\nSmtpAuthAllowed=0\r\n");
    EXPECT_EQ(Rows(), std::vector<std::string>{"SMTP Authorization Allowed?"});
    EXPECT_EQ(SelectedRow(), 0);
    EXPECT_EQ(Value(), "0");
    EXPECT_EQ(Name(), "SmtpAuthAllowed");
    EXPECT_EQ(Description(), kAuthAllowedDescription);
    EXPECT_TRUE(Driver::IsEnabled(IDD_SETTINGS, IDC_SETTING_VALUE));
    EXPECT_TRUE(UseDefaultEnabled()) << "the default is 1";
    TypeValue("1");
    EXPECT_FALSE(UseDefaultEnabled()) << "the field now holds the default";
    TypeValue("");
    EXPECT_TRUE(UseDefaultEnabled()) << "an emptied field differs from the default";
    CancelOn(IDD_SETTINGS);
}

// Back, Next and Add Setting each check the shown value first and stay on the page when it
// fails, with the text selected in the value field for correcting it.
TEST_F(SettingsPage, LeavingWithAnInvalidValueWarnsAndSelectsTheText) {
    Open("[Custom]\r\nSmtpAuthAllowed=0\r\n");
    // The text is typed anew for each button, so that every pass starts from the same invalid
    // value with the caret and focus where typing leaves them. The expected selection (0, 3) spans
    // the three letters of "abc".
    for (const int button : {IDC_NEXT, IDC_BACK, IDC_ADD_SETTING}) {
        SCOPED_TRACE(button);
        TypeValue("abc");
        Driver::Click(IDD_SETTINGS, button);
        ExpectWarning("The \"SMTP Authorization Allowed?\" setting must be numeric.");
        EXPECT_TRUE(Driver::IsShown(IDD_SETTINGS));
        EXPECT_FALSE(Driver::IsShown(IDD_ADD_SETTING));
        EXPECT_TRUE(Driver::HasFocus(IDD_SETTINGS, IDC_SETTING_VALUE));
        EXPECT_EQ(Driver::EditSelection(IDD_SETTINGS, IDC_SETTING_VALUE), std::make_pair(0, 3));
        ReactivatePage();
    }
    // This value gets past the numeric check and fails the range check, so the message differs
    // from the one for "abc". With 1 both checks pass and Next opens the directories page.
    TypeValue("2");
    Driver::Click(IDD_SETTINGS, IDC_NEXT);
    ExpectWarning("The \"SMTP Authorization Allowed?\" setting must be 0 or 1.");
    ReactivatePage();
    TypeValue("1");
    Driver::Click(IDD_SETTINGS, IDC_NEXT);
    EXPECT_FALSE(Driver::Message().has_value());
    EXPECT_TRUE(Driver::IsShown(IDD_DIRECTORIES));
    CancelOn(IDD_DIRECTORIES);
}

// Finish makes the same check as the other buttons but leaves the focus where it is, and the file
// is untouched as long as the value fails.
TEST_F(SettingsPage, FinishWithAnInvalidValueWarnsAndWritesNothing) {
    Open("[Custom]\r\nACAPPort=143\r\n");
    const std::string before = ReadFile(options);
    TypeValue("abc");
    Driver::Click(IDD_SETTINGS, IDC_FINISH);
    ExpectWarning("The \"ACAP Port Number\" setting must be numeric.");
    EXPECT_TRUE(Driver::IsShown(IDD_SETTINGS));
    EXPECT_FALSE(Driver::HasFocus(IDD_SETTINGS, IDC_SETTING_VALUE)) << "Finish moves no focus";
    EXPECT_EQ(ReadFile(options), before);
    ReactivatePage();
    // Blanks around a number do not make it invalid, and they are dropped on writing: " 25 "
    // reaches the file as 25.
    TypeValue(" 25 ");
    FinishOn(IDD_SETTINGS);
    EXPECT_EQ(ReadFile(options), std::string(kHeader) + "[Custom]\r\nACAPPort=25\r\n");
}

// ACAPPort has no default, so its button stays disabled whatever is typed, and a click on it
// leaves the 8 in place. LeaveOnServerDays goes from 7 to its default 0, after which there is
// nothing left to restore. The 8 typed before the change of row is kept and written by Finish.
TEST_F(SettingsPage, UseDefaultValueRestoresTheDefaultOnlyWhereThereIsOne) {
    Open("[Custom]\r\nACAPPort=143\r\nLeaveOnServerDays=7\r\n");
    EXPECT_FALSE(UseDefaultEnabled()) << "ACAPPort has no default";
    TypeValue("8");
    EXPECT_FALSE(UseDefaultEnabled());
    Driver::Click(IDD_SETTINGS, IDC_USE_DEFAULT);
    EXPECT_EQ(Value(), "8");

    Driver::ClickRow(IDD_SETTINGS, IDC_SETTING_LIST, 1);
    EXPECT_EQ(Value(), "7");
    EXPECT_TRUE(UseDefaultEnabled());
    Driver::Click(IDD_SETTINGS, IDC_USE_DEFAULT);
    EXPECT_EQ(Value(), "0");
    EXPECT_FALSE(UseDefaultEnabled());
    FinishOn(IDD_SETTINGS);
    EXPECT_EQ(ReadFile(options),
              std::string(kHeader) + "[Custom]\r\nACAPPort=8\r\nLeaveOnServerDays=0\r\n");
}

// A selected row offers its default only when its value is neither empty nor the default;
// typing offers it for any text but the default, the empty text included.
TEST_F(SettingsPage, SelectingARowOffersTheDefaultOnlyForAValueThatDiffersFromIt) {
    Open(
        "[Custom]\r\nSmtpAuthAllowed=0\r\nSmtpAuthRequired=0\r\nACAPPort=143\r\n"
        "LeaveOnServerDays=7\r\n");
    struct Case {
        const char* name;
        int row;
        bool offered;
    };
    // Rows are numbered in the order of the keys in the file. The first two both hold 0, but
    // SmtpAuthAllowed defaults to 1 and SmtpAuthRequired to 0, so only the first offers its
    // default.
    const Case cases[] = {
        {"differs from its default", 0, true},
        {"holds its default", 1, false},
        {"has no default", 2, false},
        {"differs from its default again", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver::ClickRow(IDD_SETTINGS, IDC_SETTING_LIST, c.row);
        EXPECT_EQ(UseDefaultEnabled(), c.offered);
    }
    // The loop ends with row 3 selected, so this empties LeaveOnServerDays. Going to row 0 and
    // back shows the same empty value again, now with the button disabled, because it was reached
    // by selecting and not by typing.
    TypeValue("");
    EXPECT_TRUE(UseDefaultEnabled()) << "typed away from the default";
    Driver::ClickRow(IDD_SETTINGS, IDC_SETTING_LIST, 0);
    Driver::ClickRow(IDD_SETTINGS, IDC_SETTING_LIST, 3);
    EXPECT_EQ(Value(), "");
    EXPECT_FALSE(UseDefaultEnabled()) << "selected with an empty value";
    CancelOn(IDD_SETTINGS);
}

// The selection moves to the row above the deleted one. Deleting row 1 of three selects row 0 and
// shows its value; deleting row 0 has no row above, so the selection becomes -1 and the fields are
// emptied, yet the value field stays enabled because other rows remain.
TEST_F(SettingsPage, DeleteRemovesTheKeyAtOnceAndSelectsTheRowAbove) {
    struct Case {
        const char* name;
        int row;
        std::vector<std::string> rowsAfter;
        int selectedAfter;
        std::string valueAfter;
        bool valueEnabledAfter;
    };
    const std::string custom =
        "[Custom]\r\nPopServer=pop.example\r\nSMTPServer=smtp.example\r\nACAPPort=143\r\n";
    const Case cases[] = {
        {"second of three", 1, {"POP Server Name", "ACAP Port Number"}, 0, "pop.example", true},
        {"first of several", 0, {"SMTP Server Name", "ACAP Port Number"}, -1, "", true},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            StartWizard();
        }
        first = false;
        Open(custom);
        // Indexed by the row that the case deletes, so the order has to match the first two keys
        // of the file text above.
        const std::vector<std::string> keys = {"PopServer=pop.example\r\n",
                                               "SMTPServer=smtp.example\r\n"};
        Driver::ClickRow(IDD_SETTINGS, IDC_SETTING_LIST, c.row);
        Driver::Click(IDD_SETTINGS, IDC_DELETE_SETTING);
        EXPECT_EQ(ReadFile(options).find(keys[static_cast<std::size_t>(c.row)]), std::string::npos)
            << "the key leaves the file at once";
        EXPECT_EQ(Rows(), c.rowsAfter);
        EXPECT_EQ(SelectedRow(), c.selectedAfter);
        EXPECT_EQ(Value(), c.valueAfter);
        EXPECT_EQ(Name(), c.selectedAfter < 0 ? "" : "PopServer");
        EXPECT_EQ(Driver::IsEnabled(IDD_SETTINGS, IDC_SETTING_VALUE), c.valueEnabledAfter);
        // Read after the deletion and before Cancel. Cancel gives up pending edits, but a deletion
        // has already been written, so the file must stay as it is here.
        const std::string afterDelete = ReadFile(options);
        CancelOn(IDD_SETTINGS);
        EXPECT_EQ(ReadFile(options), afterDelete) << "Cancel does not bring the key back";
    }
}

// Delete checks no value; once the first row is deleted nothing is selected, so neither the
// deleted value nor what is typed into the empty field is checked or stored.
TEST_F(SettingsPage, DeletingAnInvalidValueLeavesNothingToCheck) {
    Open("[Custom]\r\nSmtpAuthAllowed=0\r\nACAPPort=143\r\n");
    TypeValue("abc");
    Driver::Click(IDD_SETTINGS, IDC_DELETE_SETTING);
    EXPECT_FALSE(Driver::Message().has_value()) << "Delete checks no value";
    EXPECT_EQ(SelectedRow(), -1);
    // If this text were taken for the row that moved up to the top, ACAPPort would hold it and
    // Finish would warn that the setting must be numeric.
    TypeValue("x y");
    FinishOn(IDD_SETTINGS);
    EXPECT_EQ(ReadFile(options), std::string(kHeader) + "[Custom]\r\nACAPPort=143\r\n");
}

// With no row left the value field is disabled too, unlike after deleting the first of several
// rows. The key outside the catalogue was not listed, so it stays in the file, and so does its
// section line.
TEST_F(SettingsPage, DeletingTheOnlyRowEmptiesAndDisablesThePage) {
    Open("[Custom]\r\nLeaveOnServerDays=7\r\nOther=x\r\n");
    Driver::Click(IDD_SETTINGS, IDC_DELETE_SETTING);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Value(), "");
    EXPECT_EQ(Name(), "");
    EXPECT_EQ(Description(), "");
    EXPECT_FALSE(Driver::IsEnabled(IDD_SETTINGS, IDC_SETTING_VALUE));
    EXPECT_FALSE(UseDefaultEnabled());
    FinishOn(IDD_SETTINGS);
    EXPECT_EQ(ReadFile(options), std::string(kHeader) + "[Custom]\r\nOther=x\r\n");
}

TEST_F(SettingsPage, ADeletedSettingAddedAgainComesBackLastWithItsValue) {
    Open("[Custom]\r\nSMTPServer=smtp.example\r\nACAPPort=143\r\n");
    TypeValue("edited");
    Driver::Click(IDD_SETTINGS, IDC_DELETE_SETTING);
    Driver::Click(IDD_SETTINGS, IDC_ADD_SETTING);
    ASSERT_TRUE(Driver::IsShown(IDD_ADD_SETTING)) << Driver::Screen();
    // Row 2 of the combo box is the SMTP server, as the list below confirms. The added setting
    // goes to the end of the list and is selected, with the focus in the value field and all six
    // characters of "edited" marked. In the file the key also moves behind ACAPPort, because the
    // deletion had removed its old line.
    Driver::ClickRow(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO, 2);
    Driver::Click(IDD_ADD_SETTING, kIdOk);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"ACAP Port Number", "SMTP Server Name"}));
    EXPECT_EQ(SelectedRow(), 1);
    EXPECT_EQ(Value(), "edited");
    EXPECT_TRUE(Driver::HasFocus(IDD_SETTINGS, IDC_SETTING_VALUE));
    EXPECT_EQ(Driver::EditSelection(IDD_SETTINGS, IDC_SETTING_VALUE), std::make_pair(0, 6));
    FinishOn(IDD_SETTINGS);
    EXPECT_EQ(ReadFile(options),
              std::string(kHeader) + "[Custom]\r\nACAPPort=143\r\nSMTPServer=edited\r\n");
}

// Deleting a row below the first selects the row above before the fields are shown again, so
// the value left behind is that row's: the deleted value is kept as typed and comes back so.
TEST_F(SettingsPage, ADeletedValueIsKeptAsTypedUntilItsSettingIsShownAgain) {
    Open("[Custom]\r\nPopServer=pop.example\r\nSMTPServer=smtp.example\r\n");
    Driver::ClickRow(IDD_SETTINGS, IDC_SETTING_LIST, 1);
    // The blanks show which steps trim: deleting the row and adding it again bring the text back
    // with them, while Finish writes it without.
    TypeValue(" edited ");
    Driver::Click(IDD_SETTINGS, IDC_DELETE_SETTING);
    EXPECT_EQ(Value(), "pop.example");
    Driver::Click(IDD_SETTINGS, IDC_ADD_SETTING);
    Driver::ClickRow(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO, 2);
    Driver::Click(IDD_ADD_SETTING, kIdOk);
    EXPECT_EQ(Value(), " edited ");
    FinishOn(IDD_SETTINGS);
    EXPECT_EQ(ReadFile(options),
              std::string(kHeader) + "[Custom]\r\nPopServer=pop.example\r\nSMTPServer=edited\r\n");
}

// The row stays where it was, so the settings are still written in the order of the list.
TEST_F(SettingsPage, AFailedDeletionWarnsAndKeepsTheSettingWhereItWasListed) {
    Open("[Custom]\r\nPopServer=pop.example\r\nSMTPServer=smtp.example\r\nACAPPort=143\r\n");
    const std::string before = ReadFile(options);
    const std::vector<std::string> listed = Rows();
    ASSERT_EQ(listed, (std::vector<std::string>{"POP Server Name", "SMTP Server Name",
                                                "ACAP Port Number"}));
    // Both the deletion and the later comparison depend on this order: the page opens on a
    // writable file, the original bytes are read, and only then does writing become impossible.
    MakeOptionsReadOnly();
    Driver::ClickRow(IDD_SETTINGS, IDC_SETTING_LIST, 1);
    Driver::Click(IDD_SETTINGS, IDC_DELETE_SETTING);
    EXPECT_EQ(Rows(), listed) << "behind the warning";
    ExpectWarning(WriteFailure());
    EXPECT_EQ(ReadFile(options), before);
    EXPECT_EQ(Rows(), listed);
    EXPECT_EQ(SelectedRow(), 1);
    EXPECT_EQ(Value(), "smtp.example");
    EXPECT_EQ(Name(), "SMTPServer");
    CancelOn(IDD_SETTINGS);
}

TEST_F(SettingsPage, AFailedWriteAtFinishWarnsAndStopsTheSaveChain) {
    Open("[Custom]\r\nPopServer=pop.example\r\n");
    // The trip to the directories page and back opens that page before Finish, so it has been
    // visited when the saving starts. The write of the settings fails first, and the wizard ends
    // after that one warning is answered.
    Driver::Click(IDD_SETTINGS, IDC_NEXT);
    Driver::Click(IDD_DIRECTORIES, IDC_BACK);
    TypeValue("changed");
    const std::string before = ReadFile(options);
    MakeOptionsReadOnly();
    Driver::Click(IDD_SETTINGS, IDC_FINISH);
    ExpectWarning(WriteFailure());
    EXPECT_TRUE(Driver::WaitUntilEnded()) << "the wizard still closes";
    EXPECT_EQ(ReadFile(options), before);
}

// The system's code page holds text it can encode; other text is not written at all.
TEST_F(SettingsPage, AValueInTheCodePageShowsAndOneItLacksIsRefusedByName) {
    const std::optional<std::string> stored = CodePageFromText(kCafe, AnsiCodePage());
    const std::optional<std::string> lacking = TextTheCodePageLacks();
    // The test needs both texts: one that the code page can hold, to put into the file, and one
    // that it cannot, to type. A code page that covers everything, or one without the accented
    // letter, leaves nothing to compare.
    if (!stored || !lacking) {
        GTEST_SKIP() << "code page " << AnsiCodePage() << " holds none or all of the texts";
    }
    // The file holds the text in the bytes of the code page, whereas the Driver gives it back as
    // UTF-8, so the value is compared with the UTF-8 constant and not with the stored bytes.
    Open("[Custom]\r\nPopServer=" + *stored + "\r\nSMTPServer=smtp\r\n");
    const std::string before = ReadFile(options);
    EXPECT_EQ(Value(), kCafe);
    Driver::ClickRow(IDD_SETTINGS, IDC_SETTING_LIST, 1);
    // The refused text is in the second row, and the warning must name that row's setting. The
    // first row could be encoded, yet the file stays unchanged as a whole.
    TypeValue(*lacking);
    Driver::Click(IDD_SETTINGS, IDC_FINISH);
    ExpectWarning("Cannot write settings to \"" + options +
                  "\" because its code page cannot hold every character of the setting \"SMTP "
                  "Server Name\".");
    EXPECT_TRUE(Driver::WaitUntilEnded()) << "the wizard still closes";
    EXPECT_EQ(ReadFile(options), before);
}

// A whole session: a value left invalid and padded by selecting another row, a deletion, a default
// restored, an emptied value and an addition by name whose key the file already holds. Only the
// keys that rows name change; every other byte of the file stays as it was.
TEST_F(SettingsPage, FinishWritesTheListedSettingsIntoTheFileByteForByte) {
    // Written directly and not through Open, because the test needs a comment line and sections
    // before and after [Custom]. The zero and blank in "0143" and the blanks around the value of
    // MyOption are there to show how values are read: they appear on the page as 143 and "from
    // file".
    dir.Write("out/Instopt.ini", R"(; site options
[General]
APP_VERSION=5.2.1
[User_Info]
CREATE_SHORTCUT=0
[Custom]
SmtpAuthAllowed=0
ACAPPort= 0143
Unlisted=keep me
LeaveOnServerDays=7
DomainQualifier=example.org
MyOption=  from file  
[Included]
INSTALL_TONEBRISK=1
)");
    GoToSettingsPage(output);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"SMTP Authorization Allowed?", "ACAP Port Number",
                                                "Days to Leave on Server", "Domain Qualifier"}));
    TypeValue(" abc ");
    Driver::ClickRow(IDD_SETTINGS, IDC_SETTING_LIST, 1);
    EXPECT_FALSE(Driver::Message().has_value()) << "a row that is left is not validated";
    EXPECT_EQ(Value(), "143");
    Driver::Click(IDD_SETTINGS, IDC_DELETE_SETTING);
    EXPECT_EQ(Value(), "abc") << "the row that was left is trimmed";
    // The deletion moved the rows up by one, so row 1 is now LeaveOnServerDays, which gets its
    // default 0, and row 2 is DomainQualifier.
    Driver::ClickRow(IDD_SETTINGS, IDC_SETTING_LIST, 1);
    Driver::Click(IDD_SETTINGS, IDC_USE_DEFAULT);
    Driver::ClickRow(IDD_SETTINGS, IDC_SETTING_LIST, 2);
    // An emptied setting passes the check that Add Setting makes. Its key stays in the file with
    // nothing after the equals sign; only a deletion removes the line.
    TypeValue("");
    Driver::Click(IDD_SETTINGS, IDC_ADD_SETTING);
    // This name is not in the catalogue, so it was not listed although the file holds it. Adding
    // it by name takes up the value already in the file.
    Driver::Type(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO, "MyOption");
    Driver::Click(IDD_ADD_SETTING, kIdOk);
    EXPECT_EQ(Value(), "from file");
    ReactivatePage();
    TypeValue("new value ");
    FinishOn(IDD_SETTINGS);
    // Only the shown value is checked at Finish, so the "abc" left in the first row is written.
    // Each changed key keeps its place between its neighbours, and the line of the deleted
    // ACAPPort is gone.
    EXPECT_EQ(ReadFile(options), R"(; site options
[General]
APP_VERSION=5.2.1
[User_Info]
CREATE_SHORTCUT=0
[Custom]
SmtpAuthAllowed=abc
Unlisted=keep me
LeaveOnServerDays=0
DomainQualifier=
MyOption=new value
[Included]
INSTALL_TONEBRISK=1
)");
}

}  // namespace
}  // namespace kitforge::test
