/*
 * Checks how a table of settings is filled from the [Custom] section of an options file, shown in
 * a list, edited and saved back. The catalogue is built first, since that call defines the entries
 * and loads their values; listing, adding and saving then work on the same table and list. The
 * list decides what is saved: a row holds a table index, and an entry without a row is not
 * written. Slots 0 to 13 belong to the catalogue and 14 to 99 to added names, which explains the
 * bare indices in the tests.
 */
#include "base/WhiteSpace.h"
#include "options/OptionsFile.h"
#include "settings/SettingText.h"
#include "settings/SettingsTable.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kitforge {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::pair<std::string, int>>;

// A settings list held in a vector that refuses rows beyond its capacity and rows of one text.
class RowList final : public SettingsList {
public:
    // An empty refused text means that no text is refused, so a default list takes as many rows as
    // the table has slots.
    explicit RowList(int capacity = SettingsTable::MaxSettings, std::string refused = {})
        : capacity_(capacity), refused_(std::move(refused)) {}

    int RowCount() const override { return static_cast<int>(rows_.size()); }
    // at() throws on a row that does not exist. A negative row is caught too, since Slot turns it
    // into a huge unsigned number.
    int RowTableIndex(int row) const override { return rows_.at(Slot(row)).second; }
    // Returns the index of the new row, or nothing if the row is refused, in which case the list
    // is unchanged. A new row carries table index -1 until SetRowTableIndex links it to an entry.
    std::optional<int> AppendRow(std::string_view text) override {
        if (RowCount() >= capacity_ || (!refused_.empty() && text == refused_)) {
            return std::nullopt;
        }
        rows_.emplace_back(std::string(text), -1);
        return RowCount() - 1;
    }
    void SetRowTableIndex(int row, int index) override { rows_.at(Slot(row)).second = index; }
    void SelectAndShowRow(int row) override { selectedRow = row; }

    // Stands for the user taking a row out. The table is not told, so its entry keeps its value
    // and slot; several tests rest on this. The row must exist, as erase does not check it.
    void RemoveRow(int row) { rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row)); }
    const Rows& rows() const { return rows_; }

    // -1 means that nothing has been selected, which lets tests show that a call left the
    // selection alone.
    int selectedRow = -1;

private:
    static std::size_t Slot(int row) { return static_cast<std::size_t>(row); }

    int capacity_;
    std::string refused_;
    Rows rows_;
};

// Every test starts from a new table whose options file is Instopt.ini in a new temporary
// folder; the file itself exists only once a test writes it.
class SettingsTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // create_directory returns false for a folder that already exists, so the loop draws
        // another number until it has made a folder of its own. Leftovers of an earlier run can
        // thus not leak into a test.
        do {
            folder_ = test::TestTempFolder() / ("kitforge-settings-" + std::to_string(random()));
        } while (!fs::create_directory(folder_));
        UseOptionsFile(folder_ / "Instopt.ini");
    }

    void TearDown() override {
        std::error_code error;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        fs::remove_all(folder_, error);
    }

    void UseOptionsFile(const fs::path& path) { optionsPath_ = path; }

    const fs::path& OptionsPath() const { return optionsPath_; }
    // Makes a new object from the current path on each call, so a test may switch the path or
    // rewrite the file between two calls.
    OptionsFile Options() const { return OptionsFile(optionsPath_.string()); }

    bool Save(const RowList& list) const {
        OptionsFile options = Options();
        return table.SaveSettings(options, list);
    }

    // Binary mode here and in ReadFile keeps line ends as they are, which the byte for byte
    // comparisons of whole files need, above all the one with "\r\n".
    static void WriteFile(const fs::path& path, std::string_view content) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }

    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The fallback "<absent>" tells a missing key from a key that is there with an empty value.
    static std::string ReadCustom(const fs::path& path, std::string_view key) {
        return OptionsFile(path.string()).ReadString("Custom", key, "<absent>");
    }

    // The order matters: listing relies on the presence flags that building the catalogue sets
    // from the file. Tests that want an empty list call BuildCatalogue alone.
    void BuildAndList(RowList& list) {
        table.BuildCatalogue(Options());
        table.ListPresentSettings(list);
    }

    SettingsTable table;
    fs::path folder_;
    fs::path optionsPath_;
};

using SettingsCatalogue = SettingsTableTest;
using SettingsLoad = SettingsTableTest;
using SettingsValidate = SettingsTableTest;
using SettingsAdd = SettingsTableTest;
using SettingsSave = SettingsTableTest;

TEST(SettingText, TrimsTheSixWhiteSpaceCharactersAtBothEndsOnly) {
    EXPECT_EQ(Trim(" \t\n\v\f\rtwo words\r\f\v\n\t "), "two words");
    EXPECT_EQ(Trim(" \t \r\n"), "");
    // Byte 0xA0 is the no-break space in Latin-1 and must not count as white space. The letter x
    // is no hex digit, so it ends the escape and stands for itself.
    EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");
}

TEST(SettingText, IntegerValueReadsSignAndLeadingDigitsAndSaturates) {
    struct Case {
        const char* name;
        std::string_view input;
        std::int32_t expected;
    };
    // Reading stops at the first character that does not fit: "+0012x" gives 12, and "- 5" gives 0
    // because a blank follows the sign. Values out of range stop at the nearest limit; 4294967297
    // would become 1 if it wrapped. The smallest value is written as a difference because
    // 2147483648 alone does not fit in 32 bits.
    const Case cases[] = {
        {"empty", "", 0},
        {"no digits", "yes", 0},
        {"leading white space and sign", " \t\n\v\f\r+0012x", 12},
        {"negative", "-3", -3},
        {"blank between sign and digits", "- 5", 0},
        {"two signs", "+-5", 0},
        {"largest", "2147483647", 2147483647},
        {"one past largest", "2147483648", 2147483647},
        {"smallest", "-2147483648", -2147483647 - 1},
        {"one below smallest", "-2147483649", -2147483647 - 1},
        {"2^32 + 1 does not wrap", "4294967297", 2147483647},
        {"far beyond", "-123456789012345678901234567890", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(setting_text::IntegerValue(c.input), c.expected);
    }
}

TEST_F(SettingsCatalogue, DefinesTheFourteenEntriesInCatalogueOrder) {
    struct Row {
        const char* name;
        const char* label;
        SettingKind kind;
        const char* defaultValue;
        const char* description;
    };
    // The position of a row is the table index that the other tests use: 0 is PopServer, 2
    // SMTPServer, 3 SmtpAuthAllowed, 8 ACAPPort, 12 LeaveOnServerDays and 13 DomainQualifier.
    // Moving an entry means changing those tests as well.
    const Row expected[] = {
        {"PopServer", "POP Server Name", SettingKind::Text, "", "The name of your POP server"},
        {"POPAccount", "POP Account", SettingKind::Text, "",
         "The user's POP account. You may want to set this to the name of your POP server so "
         "that the users only need to enter their names."},
        {"SMTPServer", "SMTP Server Name", SettingKind::Text, "", "The name of your SMTP server"},
        {"SmtpAuthAllowed", "SMTP Authorization Allowed?", SettingKind::YesNo, "1",
         "Indicates whether SMTP authorization is allowed. 1 for yes or 0 for no."},
        {"SmtpAuthRequired", "SMTP Authorization Required?", SettingKind::YesNo, "0",
         "Indicates whether SMTP authorization is required. 1 for yes or 0 for no."},
        {"SmtpAuthBanished", "SMTP Authorizations Disallowed", SettingKind::Text, "",
         "The value is a comma-separated list of SMTP authentication schemes whose use is to be "
         "disallowed. Users who are especially concerned about security should set it to "
         "\"LOGIN,PLAIN\", as this ensures that your SMTP server password will always be "
         "strongly encrypted when it goes over the network. Users of IPSWITCH's Imail SMTP "
         "server should set it to \"CRAM-MD5\" so as to avoid a bug of theirs."},
        {"UseAcapServer", "Use ACAP Server?", SettingKind::YesNo, "0",
         "Indicates whether users should get their Morvik configuration from an ACAP server. 1 "
         "for yes or 0 for no."},
        {"ACAPServer", "ACAP Server Name", SettingKind::Text, "", "The name of your ACAP server"},
        {"ACAPPort", "ACAP Port Number", SettingKind::Number, "",
         "The number of the port that should be used in communicating with your ACAP server"},
        {"ReturnAddress", "Email Return Address", SettingKind::Text, "",
         "The user's return address. You may want to preset part of this for all users"},
        {"AutoReceiveAttachments", "Auto-receive Attachments?", SettingKind::YesNo, "1",
         "If 1, attachments will automatically be downloaded and expanded. If 0, this will not "
         "happen."},
        {"AutoReceiveAttachmentsDirectory", "Auto-receive Attachments Folder", SettingKind::Text,
         "", "The folder in which auto-received attachments will be stored"},
        {"LeaveOnServerDays", "Days to Leave on Server", SettingKind::Number, "0",
         "The number of days mail should be left on the POP server"},
        {"DomainQualifier", "Domain Qualifier", SettingKind::Text, "",
         "Domain name to automatically add to addresses"},
    };
    // Selects something first, so that the -1 expected below shows that building the catalogue
    // resets the selection.
    table.SetSelectedIndex(5);
    table.BuildCatalogue(Options());
    // Ends the test on a wrong count, as the loop below pairs exactly 14 rows with table entries.
    ASSERT_EQ(table.builtinCount(), 14);
    EXPECT_EQ(table.addedCount(), 0);
    EXPECT_EQ(table.selectedIndex(), -1);
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        const Row& row = expected[i];
        EXPECT_EQ(table.name(i), row.name);
        EXPECT_EQ(table.label(i), row.label);
        EXPECT_EQ(table.kind(i), row.kind);
        EXPECT_EQ(table.defaultValue(i), row.defaultValue);
        EXPECT_EQ(table.description(i), row.description);
    }
    EXPECT_FALSE(table.IsInUse(14));
}

TEST_F(SettingsLoad, TrimsAndNormalisesEachValueByItsKind) {
    struct Case {
        const char* name;
        std::string line;  // the line under [Custom], or empty for no key at all
        int index;
        std::string expectedValue;
        bool expectedPresent;
    };
    // Text is trimmed at its ends. A number is read as an integer and written out again, so
    // "+0007" becomes "7" and "12abc" becomes "12". A yes/no value becomes "1" for any integer but
    // 0: 5 and -3 give "1", while "yes" has no digits, reads as 0 and gives "0". A value that is
    // empty after trimming counts as not present, although a number still gets the value "0".
    const Case cases[] = {
        {"yes/no with a word", "SmtpAuthAllowed=yes", 3, "0", true},
        {"number with blanks around", "ACAPPort= \t143  ", 8, "143", true},
        {"number with trailing letters", "ACAPPort=12abc", 8, "12", true},
        {"number with sign and leading zeros", "ACAPPort=+0007", 8, "7", true},
        {"number beyond 32 bits", "ACAPPort=99999999999", 8, "2147483647", true},
        {"negative number beyond 32 bits", "ACAPPort=-99999999999", 8, "-2147483648", true},
        {"yes/no holding 5", "SmtpAuthRequired=5", 4, "1", true},
        {"yes/no holding -3", "SmtpAuthRequired=-3", 4, "1", true},
        {"yes/no holding 00", "SmtpAuthRequired=00", 4, "0", true},
        {"empty number", "LeaveOnServerDays=", 12, "0", false},
        {"blank number", "LeaveOnServerDays=   ", 12, "0", false},
        {"missing number", "", 12, "0", false},
        {"missing text", "", 0, "", false},
        {"text trimmed, inner blanks kept", "PopServer=  pop.example.org  x\t", 0,
         "pop.example.org  x", true},
        {"key matched without regard to case", "smtpserver=smtp.example.org", 2, "smtp.example.org",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty line member just leaves a blank line under [Custom], which makes the two
        // "missing" cases.
        WriteFile(OptionsPath(), "[General]\nAPP_VERSION=5.2.1\n[Custom]\n" + c.line + "\n");
        // A new table for each case, so that no value or presence flag of the case before can
        // carry over.
        table = SettingsTable();
        table.BuildCatalogue(Options());
        EXPECT_EQ(table.value(c.index), c.expectedValue);
        EXPECT_EQ(table.present(c.index), c.expectedPresent);
    }
}

TEST_F(SettingsLoad, WithoutOptionsFileNothingIsPresent) {
    // The file may be missing from a folder that exists, or the folder itself may be missing; both
    // must load like an empty file.
    for (const fs::path& path : {folder_ / "Instopt.ini", folder_ / "gone" / "Instopt.ini"}) {
        SCOPED_TRACE(path.string());
        UseOptionsFile(path);
        table = SettingsTable();
        RowList list;
        BuildAndList(list);
        EXPECT_TRUE(list.rows().empty());
        for (int i = 0; i < table.builtinCount(); ++i) {
            EXPECT_FALSE(table.present(i));
            // The catalogue's default value is not used as the value: SmtpAuthAllowed has the
            // default "1", yet without a file its value is "0" like that of the other yes/no and
            // number entries.
            EXPECT_EQ(table.value(i), table.kind(i) == SettingKind::Text ? "" : "0");
        }
    }
}

TEST_F(SettingsLoad, LoadsAndSavesTheFileItIsGiven) {
    const std::string wizardFile = "[Custom]\nPopServer=options\nMyOption=options\n";
    // Both files hold the same keys with different values, so reading from the wrong one shows at
    // once.
    WriteFile(OptionsPath(), wizardFile);
    const fs::path otherPath = folder_ / "Other.ini";
    WriteFile(otherPath, "[Custom]\nPopServer=other\nMyOption=added\n");
    OptionsFile other(otherPath.string());
    RowList list;
    table.BuildCatalogue(other);
    table.ListPresentSettings(list);
    EXPECT_EQ(table.value(0), "other");
    ASSERT_EQ(table.AddSetting(other, list, "MyOption", -1), AddResult::AddOk);
    EXPECT_EQ(table.value(14), "added");
    table.SetValue(14, "saved");
    ASSERT_TRUE(table.SaveSettings(other, list));
    EXPECT_EQ(ReadCustom(otherPath, "MyOption"), "saved");
    // Compares the whole file, so any write to the options file that was not passed in would show,
    // even one that left the values alone.
    EXPECT_EQ(ReadFile(OptionsPath()), wizardFile);
}

TEST_F(SettingsLoad, ListsPresentCatalogueSettingsInCatalogueOrderUnderTheirLabels) {
    // The keys stand in a different order from the catalogue's, and DomainQualifier comes first
    // here but last in the list. NotInCatalogue has no entry and LeaveOnServerDays is empty, so
    // neither gets a row.
    WriteFile(OptionsPath(),
              "[Custom]\nDomainQualifier=example.org\nNotInCatalogue=1\nLeaveOnServerDays=\n"
              "SmtpAuthAllowed=yes\nSMTPServer=smtp.example.org\n");
    RowList list;
    BuildAndList(list);
    EXPECT_EQ(list.rows(), (Rows{{"SMTP Server Name", 2},
                                 {"SMTP Authorization Allowed?", 3},
                                 {"Domain Qualifier", 13}}));
    // Presence depends on the text in the file, not on the value made from it: "yes" turns into
    // "0" and the row is listed all the same.
    EXPECT_EQ(table.value(3), "0");
    EXPECT_EQ(list.selectedRow, -1);
}

TEST_F(SettingsLoad, ListsWhatTheListAcceptsWhenItRefusesRows) {
    WriteFile(OptionsPath(), "[Custom]\nPopServer=a\nPOPAccount=b\nSMTPServer=c\n");
    // Room for two rows, so the third present setting is turned away and the first two stay.
    RowList full(2);
    BuildAndList(full);
    EXPECT_EQ(full.rows(), (Rows{{"POP Server Name", 0}, {"POP Account", 1}}));

    table = SettingsTable();
    // Refuses the middle one of three, which shows that a refusal does not end the listing.
    RowList refusing(SettingsTable::MaxSettings, "POP Account");
    BuildAndList(refusing);
    EXPECT_EQ(refusing.rows(), (Rows{{"POP Server Name", 0}, {"SMTP Server Name", 2}}))
        << "the rows after a refused one are still tried";
}

TEST_F(SettingsValidate, AcceptsDigitsOnlyAndZeroOrOneForYesNo) {
    struct Case {
        const char* name;
        int index;
        std::string value;
        std::optional<std::string> expected;
    };
    const std::string numeric = "The \"ACAP Port Number\" setting must be numeric.";
    const std::string yesNoNumeric = "The \"SMTP Authorization Allowed?\" setting must be numeric.";
    const std::string zeroOrOne = "The \"SMTP Authorization Allowed?\" setting must be 0 or 1.";
    // Two checks in order: the characters must all be digits, then a yes/no value must amount to 0
    // or 1. So "01x" gets the message about digits, not the one about 0 or 1, and "0001" passes. A
    // number has no upper limit here, though loading caps it. 4294967297 is 2^32 + 1 and would
    // pass as 1 if it were cut to 32 bits.
    const Case cases[] = {
        {"empty number", 8, "", std::nullopt},
        {"empty yes/no", 3, "", std::nullopt},
        {"text is never checked", 0, "-1 x", std::nullopt},
        {"number with digits", 8, "143", std::nullopt},
        {"number beyond 32 bits", 8, "99999999999", std::nullopt},
        {"negative number", 8, "-1", numeric},
        {"number with a sign", 8, "+1", numeric},
        {"number with a decimal point", 8, "1.5", numeric},
        {"number with a leading blank", 8, " 1", numeric},
        {"number with an inner blank", 8, "1 2", numeric},
        {"yes/no holding 2", 3, "2", zeroOrOne},
        {"yes/no holding 01x", 3, "01x", yesNoNumeric},
        {"yes/no holding 00", 3, "00", std::nullopt},
        {"yes/no holding 0001", 3, "0001", std::nullopt},
        {"yes/no whose value wraps to 1 in 32 bits", 3, "4294967297", zeroOrOne},
    };
    table.BuildCatalogue(Options());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Unlike loading, SetValue keeps the text as given, and validating must not tidy it
        // either: the value is compared with the input afterwards.
        table.SetValue(c.index, c.value);
        EXPECT_EQ(table.ValidateSetting(c.index), c.expected);
        EXPECT_EQ(table.value(c.index), c.value);
    }
}

TEST_F(SettingsValidate, TreatsAnIndexNotInUseAsValid) {
    table.BuildCatalogue(Options());
    // Below the range, the first free slot, the last slot of the table, and one past its end.
    for (int index : {-1, 14, 99, 100}) {
        SCOPED_TRACE(index);
        // Has no effect on an index not in use, so the value read back is empty and there is
        // nothing to validate.
        table.SetValue(index, "abc");
        EXPECT_EQ(table.value(index), "");
        EXPECT_EQ(table.ValidateSetting(index), std::nullopt);
    }
}

TEST_F(SettingsAdd, RefusesACatalogueEntryThatIsListed) {
    WriteFile(OptionsPath(), "[Custom]\nSmtpAuthAllowed=1\n");
    RowList list;
    BuildAndList(list);
    // The index 3 picks the catalogue entry itself, as if chosen by its label. It already has a
    // row, so neither the rows nor the selection may change.
    EXPECT_EQ(table.AddSetting(Options(), list, "SMTP Authorization Allowed?", 3),
              AddResult::AddDuplicate);
    EXPECT_EQ(list.rows(), (Rows{{"SMTP Authorization Allowed?", 3}}));
    EXPECT_EQ(list.selectedRow, -1);
}

TEST_F(SettingsAdd, RefusesANameThatDiffersFromAListedNameOnlyInCase) {
    WriteFile(OptionsPath(), "[Custom]\nSMTPServer=smtp.example.org\n");
    RowList list;
    BuildAndList(list);
    // An index of -1 means a typed name. The row shows the label "SMTP Server Name", so the match
    // has to be made against the entry's name, not the text in the list.
    EXPECT_EQ(table.AddSetting(Options(), list, "smtpSERVER", -1), AddResult::AddDuplicate);
    EXPECT_EQ(table.addedCount(), 0);
    EXPECT_EQ(list.rows().size(), 1u);
}

TEST_F(SettingsAdd, NameOfAnUnlistedCatalogueEntryCreatesATextEntryReadFromTheFile) {
    WriteFile(OptionsPath(), "[Custom]\nSmtpAuthAllowed=  yes  \n");
    RowList list;
    // Leaves the list empty on purpose: the catalogue entry is present in the file but has no row,
    // so typing its name is not a duplicate.
    table.BuildCatalogue(Options());
    ASSERT_EQ(table.AddSetting(Options(), list, "smtpauthallowed", -1), AddResult::AddOk);
    // The typed name gets a slot of its own, the first after the catalogue, and keeps its
    // spelling.
    EXPECT_EQ(list.rows(), (Rows{{"smtpauthallowed", 14}}));
    EXPECT_EQ(list.selectedRow, 0);
    EXPECT_EQ(table.addedCount(), 1);
    EXPECT_EQ(table.name(14), "smtpauthallowed");
    EXPECT_EQ(table.kind(14), SettingKind::Text);
    // The new entry is text, so the file's "  yes  " is merely trimmed, while catalogue entry 3
    // made "0" from the same line. The key is found although its case differs.
    EXPECT_EQ(table.value(14), "yes");
    EXPECT_TRUE(table.present(14));
    EXPECT_EQ(table.label(14), "");
    EXPECT_EQ(table.description(14), "");
    EXPECT_EQ(table.defaultValue(14), "");
    EXPECT_EQ(table.value(3), "0");
}

TEST_F(SettingsAdd, ListsARemovedCatalogueEntryAgainWithTheValueItKept) {
    WriteFile(OptionsPath(), "[Custom]\nPopServer=pop\nSMTPServer=first\n");
    RowList list;
    BuildAndList(list);
    table.SetValue(2, "edited");
    // Row 1 is SMTPServer, as PopServer has row 0. The entry in slot 2 keeps the edited value
    // without a row.
    list.RemoveRow(1);
    // Gives the file a new value, so that reading it again while adding would show as "second"
    // instead of "edited".
    WriteFile(OptionsPath(), "[Custom]\nPopServer=pop\nSMTPServer=second\n");
    ASSERT_EQ(table.AddSetting(Options(), list, "SMTP Server Name", 2), AddResult::AddOk);
    EXPECT_EQ(list.rows(), (Rows{{"POP Server Name", 0}, {"SMTP Server Name", 2}}));
    EXPECT_EQ(list.selectedRow, 1);
    EXPECT_EQ(table.value(2), "edited");
    EXPECT_EQ(table.addedCount(), 0);
}

TEST_F(SettingsAdd, NeverGivesTheSlotOfARemovedAdditionAgain) {
    WriteFile(OptionsPath(), "[Custom]\nMyOption=kept\n");
    RowList list;
    table.BuildCatalogue(Options());
    ASSERT_EQ(table.AddSetting(Options(), list, "MyOption", -1), AddResult::AddOk);
    table.SetValue(14, "changed");
    list.RemoveRow(0);
    // The name is no longer listed, so it is not a duplicate, but slot 14 is still taken. The name
    // goes to slot 15 and is read afresh from the file, hence "kept" there beside "changed" in 14.
    ASSERT_EQ(table.AddSetting(Options(), list, "MyOption", -1), AddResult::AddOk);
    EXPECT_EQ(list.rows(), (Rows{{"MyOption", 15}}));
    EXPECT_EQ(table.value(14), "changed");
    EXPECT_EQ(table.value(15), "kept");
    EXPECT_EQ(table.addedCount(), 2);
}

TEST_F(SettingsAdd, TakesEightySixNamesThenReportsTheTableFull) {
    RowList list;
    table.BuildCatalogue(Options());
    // 100 slots less the 14 of the catalogue leave 86. Option0 gets slot 14, so Option85 gets 14 +
    // 85 = 99, the last one.
    for (int i = 0; i < 86; ++i) {
        ASSERT_EQ(table.AddSetting(Options(), list, "Option" + std::to_string(i), -1),
                  AddResult::AddOk)
            << i;
    }
    EXPECT_EQ(list.rows().back(), (std::pair<std::string, int>{"Option85", 99}));
    const Rows before = list.rows();
    // The 87th name finds no slot. Rows, selection and count must stay as the last successful
    // addition left them.
    EXPECT_EQ(table.AddSetting(Options(), list, "Option86", -1), AddResult::AddTableFull);
    EXPECT_EQ(list.rows(), before);
    EXPECT_EQ(list.selectedRow, 85);
    EXPECT_EQ(table.addedCount(), 86);
    // Matches Option5 without regard to case, and the answer is a duplicate although the table is
    // full too.
    EXPECT_EQ(table.AddSetting(Options(), list, "option5", -1), AddResult::AddDuplicate)
        << "a listed name is a duplicate before the table is full";
    // A catalogue entry needs no new slot, so it can still be listed.
    EXPECT_EQ(table.AddSetting(Options(), list, "POP Server Name", 0), AddResult::AddOk);
}

TEST_F(SettingsAdd, ChangesNothingWhenTheListRefusesTheRow) {
    // No room at all, so both ways of adding fail: a typed name and a catalogue entry. Slot 14
    // must remain unused, or each refused name would cost a slot for good.
    RowList list(0);
    table.BuildCatalogue(Options());
    EXPECT_EQ(table.AddSetting(Options(), list, "MyOption", -1), AddResult::AddListError);
    EXPECT_EQ(table.AddSetting(Options(), list, "POP Server Name", 0), AddResult::AddListError);
    EXPECT_EQ(table.addedCount(), 0);
    EXPECT_FALSE(table.IsInUse(14));
    EXPECT_EQ(list.selectedRow, -1);
}

TEST_F(SettingsAdd, IndexThatNamesNoCatalogueEntryAddsByName) {
    RowList list;
    table.BuildCatalogue(Options());
    // 14 is one past the catalogue and -7 lies below it. Both are treated like -1, and the names
    // take the next free slots.
    ASSERT_EQ(table.AddSetting(Options(), list, "First", 14), AddResult::AddOk);
    ASSERT_EQ(table.AddSetting(Options(), list, "Second", -7), AddResult::AddOk);
    EXPECT_EQ(list.rows(), (Rows{{"First", 14}, {"Second", 15}}));
    EXPECT_EQ(table.name(15), "Second");
}

TEST_F(SettingsAdd, StorableNamesExcludeThoseThatWouldBecomeAnotherLine) {
    struct Case {
        const char* name;
        std::string_view input;
        bool expected;
    };
    // Each refused name would be read back as something else: an equals sign ends the key early, a
    // leading bracket starts a section, a leading semicolon a comment, and a line break another
    // line. Brackets and semicolons further in do no harm. The name with a NUL gives its length,
    // 9, because a view made from the bare literal would stop at "Key".
    const Case cases[] = {
        {"plain", "MyOption", true},
        {"inner blank, bracket, semicolon", "My [Option]; x", true},
        {"equals sign", "Key=Value", false},
        {"leading equals sign", "=Key", false},
        {"leading bracket", "[Custom]", false},
        {"leading semicolon", ";Key", false},
        {"inner line feed", "Key\nOther", false},
        {"inner carriage return", "Key\rOther", false},
        {"inner NUL", std::string_view("Key\0Other", 9), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsStorableSettingName(c.input), c.expected);
    }
    RowList list;
    table.BuildCatalogue(Options());
    // AddSetting does not apply this rule itself, so a caller has to ask IsStorableSettingName
    // first; otherwise the name is listed and fails when it is saved.
    EXPECT_EQ(table.AddSetting(Options(), list, "Key=Value", -1), AddResult::AddOk);
}

TEST_F(SettingsSave, WritesNothingForAnEmptyList) {
    // Blanks around the equals sign, a trailing remark and "\r\n" line ends would hardly survive a
    // rewrite, so equal bytes show that the file was left alone.
    const std::string content = "[Custom]\r\nPopServer = pop ; kept as it is\r\n";
    WriteFile(OptionsPath(), content);
    RowList list;
    table.BuildCatalogue(Options());
    EXPECT_TRUE(Save(list));
    EXPECT_EQ(ReadFile(OptionsPath()), content);
}

TEST_F(SettingsSave, WritesEveryListedSettingAsItStandsAndNoOther) {
    WriteFile(OptionsPath(),
              "[Custom]\nPopServer=old\nSMTPServer=old\nNotInCatalogue=keep\nMyOption=old\n");
    RowList list;
    BuildAndList(list);
    // Takes out PopServer, leaving SMTPServer. PopServer must then keep its old value in the file:
    // removing a row neither writes nor deletes its key.
    list.RemoveRow(0);
    ASSERT_EQ(table.AddSetting(Options(), list, "MyOption", -1), AddResult::AddOk);
    ASSERT_EQ(table.AddSetting(Options(), list, "Extra", -1), AddResult::AddOk);
    // Saving does not trim or normalise. The outer blanks reach the file, the empty value is
    // written as a key without text and does not delete the key, and "12abc" stays whole because
    // added entries are text.
    table.SetValue(2, " smtp.example.org ");
    table.SetValue(14, "");
    table.SetValue(15, "12abc");
    ASSERT_TRUE(Save(list));
    EXPECT_EQ(ReadCustom(OptionsPath(), "SMTPServer"), " smtp.example.org ");
    EXPECT_EQ(ReadCustom(OptionsPath(), "MyOption"), "");
    EXPECT_EQ(ReadCustom(OptionsPath(), "Extra"), "12abc");
    EXPECT_EQ(ReadCustom(OptionsPath(), "PopServer"), "old");
    EXPECT_EQ(ReadCustom(OptionsPath(), "NotInCatalogue"), "keep");
}

TEST_F(SettingsSave, TriesEveryRowAfterAFailedWrite) {
    WriteFile(OptionsPath(), "[Custom]\n");
    RowList list;
    table.BuildCatalogue(Options());
    ASSERT_EQ(table.AddSetting(Options(), list, "Before", -1), AddResult::AddOk);
    // The name that cannot be stored stands between two good ones, so "After" shows that saving
    // goes on past the failure, and the false result that the failure is still reported.
    ASSERT_EQ(table.AddSetting(Options(), list, "Not=Storable", -1), AddResult::AddOk);
    ASSERT_EQ(table.AddSetting(Options(), list, "After", -1), AddResult::AddOk);
    table.SetValue(14, "before");
    table.SetValue(15, "lost");
    table.SetValue(16, "after");
    EXPECT_FALSE(Save(list));
    EXPECT_EQ(ReadCustom(OptionsPath(), "Before"), "before");
    EXPECT_EQ(ReadCustom(OptionsPath(), "After"), "after");
    // Had the line been written, "Not=Storable=lost" would read back as a key "Not", so its
    // absence shows that nothing was stored under the cut name.
    EXPECT_EQ(ReadCustom(OptionsPath(), "Not"), "<absent>");
}

TEST_F(SettingsSave, WritesTheWizardsOptionsFileOnly) {
    // A second options file with the same section in the same folder, which the save must not
    // touch.
    const fs::path other = folder_ / "other.ini";
    WriteFile(other, "[Custom]\n");
    WriteFile(OptionsPath(), "[Custom]\n");
    RowList list;
    table.BuildCatalogue(Options());
    ASSERT_EQ(table.AddSetting(Options(), list, "POP Server Name", 0), AddResult::AddOk);
    table.SetValue(0, "pop.example.org");
    ASSERT_TRUE(Save(list));
    EXPECT_EQ(ReadCustom(OptionsPath(), "PopServer"), "pop.example.org");
    EXPECT_EQ(ReadCustom(other, "PopServer"), "<absent>");
}

TEST_F(SettingsSave, ReportsAReadOnlyOptionsFileAndLeavesItUnchanged) {
    const std::string content = "[Custom]\nPopServer=old\n";
    WriteFile(OptionsPath(), content);
    RowList list;
    BuildAndList(list);
    // One new key and one changed value wait to be written, so neither an added line nor an edited
    // one may reach the file.
    ASSERT_EQ(table.AddSetting(Options(), list, "MyOption", -1), AddResult::AddOk);
    table.SetValue(0, "new");
    // Takes the write permission from everyone on the file but not on its folder. On POSIX a
    // rename over the file would still be allowed, so the refusal has to come from the file's own
    // permissions.
    fs::permissions(OptionsPath(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(Save(list));
    EXPECT_EQ(ReadFile(OptionsPath()), content);
    EXPECT_EQ(SettingsTable::SaveFailureMessage(OptionsPath().string()),
              "Cannot write settings to \"" + OptionsPath().string() + "\".");
}

TEST_F(SettingsSave, ReportsAnOptionsFileInAMissingFolder) {
    UseOptionsFile(folder_ / "gone" / "Instopt.ini");
    RowList list;
    table.BuildCatalogue(Options());
    // Adding works without a file, as it only reads and finds no value; the missing folder matters
    // first when saving.
    ASSERT_EQ(table.AddSetting(Options(), list, "MyOption", -1), AddResult::AddOk);
    EXPECT_FALSE(Save(list));
    // A failed save must not create the missing folder.
    EXPECT_FALSE(fs::exists(folder_ / "gone"));
    EXPECT_EQ(SettingsTable::SaveFailureMessage(OptionsPath().string()),
              "Cannot write settings to \"" + (folder_ / "gone" / "Instopt.ini").string() + "\".");
}

}  // namespace
}  // namespace kitforge
