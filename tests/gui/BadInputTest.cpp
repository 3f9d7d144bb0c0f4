#include "options/IniEncoding.h"
#include "platform/AnsiCodePages.h"
#include "platform/Driver.h"
#include "platform/Notify.h"
#include "platform/ProgramPaths.h"
#include "res/AddSettingTemplate.h"
#include "res/ComponentsTemplate.h"
#include "res/DialogIds.h"
#include "res/DirectoriesTemplate.h"
#include "res/OutputFolderTemplate.h"
#include "res/SettingsTemplate.h"
#include "res/SourceFolderTemplate.h"
#include "tests/support/PosixOnly.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/WizardSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kitforge::test {
namespace {

// An options file that already holds every key the pages write, with room for the odd lines of
// a case: at the top, inside User_Info and Custom, and at the end. Finish then writes its keys
// into their lines and must leave every other byte alone.
struct Layout {
    std::string eol = "\r\n";
    std::string top;
    std::string userInfo;
    std::string custom;
    std::string bottom;
};

// The session of OddOptionsFiles changes PopServer and USER_FILE1; finished gives the file
// after its Finish.
std::string OptionsText(const Layout& layout, bool finished) {
    const std::string& n = layout.eol;
    return layout.top + "[General]" + n + "APP_VERSION=5.2.1" + n + "[User_Info]" + n +
           "SILENT_INSTALL_DIRECTORY=" + n + "ICON_SHORTCUT_NAME=Morvik" + n +
           "MAIL_DIRECTORY_PATH=" + n + "SUPPRESS_REGISTRY_WARNINGS=0" + n + "CREATE_SHORTCUT=1" +
           n + "MAIL_DIRECTORY_PROMPT=1" + n + "USER_FILE1=" + (finished ? "extra.dll" : "") + n +
           "USER_FILE2=" + n + "USER_FILE3=" + n + "USER_FILE_MODE=NeverOverwrite" + n +
           layout.userInfo + "[Included]" + n + "INSTALL_TONEBRISK=1" + n + "[Custom]" + n +
           "PopServer=" + (finished ? "pop.site.example" : "pop.example") + n + layout.custom +
           layout.bottom;
}

std::string Sections(int count, const std::string& eol) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "[Section" + std::to_string(i) + "]" + eol + "Key=" + std::to_string(i) + eol;
    }
    return text;
}

// The options file that comes with the installer files of OddFolderTexts, holding the data
// directory, and what Finish on the directories page makes of it.
// In UTF-16, so that every folder of the cases fits whatever the system's code page.
std::string FolderOptions(const std::string& dataDirectory, bool finished) {
    std::string text =
        "[General]\r\nAPP_VERSION=5.2.1\r\n[User_Info]\r\nMAIL_DIRECTORY_PATH=" + dataDirectory +
        "\r\n";
    if (finished) {
        text +=
            "SILENT_INSTALL_DIRECTORY=\r\nICON_SHORTCUT_NAME=Morvik\r\n"
            "SUPPRESS_REGISTRY_WARNINGS=0\r\nCREATE_SHORTCUT=1\r\nMAIL_DIRECTORY_PROMPT=1\r\n";
    }
    return *IniEncoding::Of("\xFF\xFE", kUtf8CodePage).Encode(text);
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The driver types ASCII only; other folders are picked in the folder browser, as an
// administrator without such a keyboard would.
void EnterFolder(int page, int field, int browseButton, const std::string& folder) {
    if (IsAscii(folder)) {
        Driver::Type(page, field, folder);
        return;
    }
    Driver::Click(page, browseButton);
    Driver::BrowseTo(folder);
    Driver::AcceptBrowser();
}

class BadInput : public WizardTest {
protected:
    TempDir dir;

    // Each case after the first runs in a program of its own, as a new start would.
    void StartCase(bool first) {
        if (!first) {
            StartWizard();
        }
    }
};

TEST_F(BadInput, OddOptionsFilesAreReadShownAndKeptByteForByte) {
    struct Case {
        std::string name;
        Layout layout;
    };
    const std::string nul("\0", 1);
    // Fields: line end, then the odd lines at the top, in User_Info, in Custom, at the end.
    const std::vector<Case> cases = {
        {"binary bytes",
         {"\r\n", "\x01\x02\x7f\x80\x9f\xa0\xfe\xff\r\n", "", "Blob=\x80\x81\xfe\xff\x01\x1b\r\n",
          "[\xc0\xc1\xf5]\r\n\xff\xfe=\xfd\r\n"}},
        {"NUL bytes",
         {"\r\n", "", "", "Zero=a" + nul + "b" + nul + "\r\n" + nul + nul + nul + "\r\n",
          "[N" + nul + "]\r\nK" + nul + "=1\r\n"}},
        {"a 1 MB line",
         {"\r\n", "", "", "Long=" + std::string(1 << 20, 'x') + "\r\n",
          std::string(1 << 20, ';') + "\r\n"}},
        {"10,000 sections", {"\r\n", Sections(10000, "\r\n"), "", "", Sections(5, "\r\n")}},
        {"a UTF-8 byte order mark", {"\r\n", "\xef\xbb\xbf; Kitforge test\r\n", "", "", ""}},
        {"a byte order mark on the first header", {"\r\n", "\xef\xbb\xbf", "", "", ""}},
        {"CR-only line ends", {"\r", "", "", "Other=1\r", "[End]\rK=v\r"}},
        {"LF-only line ends", {"\n", "", "", "Other=1\n", "[End]\nK=v\n"}},
        {"mixed line ends, the last line without one",
         {"\r\n", "", "A=1\nB=2\r", "C=3\n\r\nD=4\r", "[End]\nK=v"}},
        {"duplicate sections and keys",
         {"\r\n", "", "USER_FILE1=second\r\n", "PopServer=second\r\npopserver=third\r\n",
          "[Custom]\r\nPopServer=other section\r\n[user_info]\r\nUSER_FILE1=x\r\n"}},
        {"keys without \"=\"",
         {"\r\n", "", "no equals sign here\r\nUSER_FILE2\r\n",
          "PopServer\r\n=orphan value\r\n   \r\n", ""}},
        {"sections without \"]\"",
         {"\r\n", "", "", "",
          "[Broken\r\nPopServer=broken\r\n[Custom\r\nSMTPServer=not listed\r\n"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        StartCase(i == 0);
        const std::string folder = "out" + std::to_string(i);
        const std::string output = dir / folder;
        const std::string options =
            dir.Write(folder + "/Instopt.ini", OptionsText(c.layout, false));
        GoToSettingsPage(output);
        EXPECT_EQ(Driver::Rows(IDD_SETTINGS, IDC_SETTING_LIST),
                  std::vector<std::string>{"POP Server Name"});
        EXPECT_EQ(Driver::Text(IDD_SETTINGS, IDC_SETTING_VALUE), "pop.example");
        Driver::ReplaceText(IDD_SETTINGS, IDC_SETTING_VALUE, "pop.site.example");
        Driver::Click(IDD_SETTINGS, IDC_NEXT);
        Driver::Click(IDD_DIRECTORIES, IDC_NEXT);
        Driver::Type(IDD_COMPONENTS, IDC_FILE1, "extra.dll");
        FinishOn(IDD_COMPONENTS);
        EXPECT_EQ(ReadFile(options), OptionsText(c.layout, true));
    }
}

TEST_F(BadInput, OddFolderTextsAreCopiedIntoShownAndWrittenAsTheyStand) {
    struct Case {
        std::string name;
        std::string folder;
        // Windows refuses quotes in a file name and drops a space at its end.
        bool posixOnly = false;
    };
    const std::vector<Case> cases = {
        {"spaces", "Morvik  Setup files"},
        {"an ampersand", "Tom & Jerry"},
        {"quotes", "say \"cheese\" 'now'", true},
        {"non-ASCII letters",
         "Gr\xc3\xb6\xc3\x9f"
         "e \xc3\x91"
         "and\xc3\xba \xce\x95\xce\xbb\xce\xbb\xce\xac\xce\xb4\xce\xb1"},
        {"300 characters", std::string(150, 'd') + "/" + std::string(149, 'e')},
        {"a trailing space", "trailing ", true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        if (c.posixOnly && !kPosixSystem) {
            continue;
        }
        StartCase(i == 0);
        // Joined as the browser reports a path that it was sent to.
        const std::string sourceName = "cd" + std::to_string(i) + kFolderSeparator + c.folder;
        dir.Write(sourceName + "/Instopt.ini", FolderOptions(c.folder, false));
        dir.Write(sourceName + "/setup.exe", "program");
        const std::string source = dir / sourceName;
        const std::string output = dir / ("out" + std::to_string(i) + kFolderSeparator + c.folder);
        std::filesystem::create_directories(Utf8Path(output));

        EnterFolder(IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER, IDC_BROWSE_OUTPUT, output);
        Driver::Click(IDD_OUTPUT_FOLDER, IDC_NEXT);
        EnterFolder(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, IDC_BROWSE_SOURCE, source);
        Driver::Click(IDD_SOURCE_FOLDER, IDC_NEXT);
        const auto question = Driver::Message();
        ASSERT_TRUE(question.has_value()) << Driver::Screen();
        EXPECT_EQ(question->text, "This will copy the files from \"" + source + kFolderSeparator +
                                      "\" to \"" + output + kFolderSeparator +
                                      "\".\n\nWould you like to continue with the copying?");
        Driver::AnswerMessage(Answer::Ok);
        ASSERT_TRUE(Driver::IsShown(IDD_SETTINGS)) << Driver::Screen();
        Driver::Click(IDD_SETTINGS, IDC_NEXT);
        // Stored folders are shown trimmed; one typed in is written as typed.
        EXPECT_EQ(Driver::Text(IDD_DIRECTORIES, IDC_DATA_DIRECTORY),
                  c.folder.ends_with(' ') ? c.folder.substr(0, c.folder.size() - 1) : c.folder);
        if (IsAscii(c.folder)) {
            Driver::ReplaceText(IDD_DIRECTORIES, IDC_DATA_DIRECTORY, c.folder);
        }
        FinishOn(IDD_DIRECTORIES);
        EXPECT_EQ(ReadFile(output + "/Instopt.ini"), FolderOptions(c.folder, true));
        EXPECT_EQ(ReadFile(output + "/setup.exe"), "program");
    }
}

TEST_F(BadInput, SettingNamesAndValuesAtTheEdgeOfTheFieldsAreWrittenWhole) {
    struct Case {
        std::string name;
        std::string typed;
        std::optional<std::string> value;  // typed over what was loaded; nothing keeps that
        std::string warning;               // shown instead of adding; empty for none
    };
    const std::string unstorable =
        "Cannot add setting because its name cannot be stored in Instopt.ini.";
    // The value field takes 32,767 characters; typing is slow, so the longest one is stored.
    const std::string storedValue(32767, 's');
    const std::string typedValue(2000, 'v');
    const std::vector<Case> cases = {
        {"inner spaces", "Proxy Host", "proxy.example:8080", ""},
        {"blanks around a stored name with the longest value", "  Padded  ", std::nullopt, ""},
        {"a name longer than the field", std::string(1000, 'n'), "long name", ""},
        {"a value with =, [, ] and ;", "Filter", "a=b;[c] ;d", ""},
        {"a 2,000-character value", "Signature", typedValue, ""},
        {"an empty value", "EmptyOne", "", ""},
        {"a name with =", "a=b", std::nullopt, unstorable},
        {"a name starting with [", "[Section", std::nullopt, unstorable},
        {"a name starting with ;", ";comment", std::nullopt, unstorable},
        {"a name of blanks only", "   ", std::nullopt, ""},
    };
    const std::string original =
        "[General]\r\nAPP_VERSION=5.2.1\r\n[Custom]\r\nPadded=" + storedValue +
        "\r\nUnknownKey=keep\r\n[Other]\r\nK=v\r\n";
    const std::string options = dir.Write("out/Instopt.ini", original);
    GoToSettingsPage(dir / "out");
    std::string added;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows = Driver::Rows(IDD_SETTINGS, IDC_SETTING_LIST);
        Driver::Click(IDD_SETTINGS, IDC_ADD_SETTING);
        Driver::Type(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO, c.typed);
        // A name longer than the combo box shows is cut where the field ends, as typed.
        const std::string name = Trimmed(Driver::Text(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO));
        Driver::Click(IDD_ADD_SETTING, kIdOk);
        const auto warning = Driver::Message();
        EXPECT_EQ(warning ? warning->text : "", c.warning);
        if (warning) {
            Driver::AnswerMessage(Answer::Ok);
            EXPECT_EQ(Driver::Rows(IDD_SETTINGS, IDC_SETTING_LIST), rows);
            continue;
        }
        if (!name.empty()) {
            rows.push_back(name);
        }
        EXPECT_EQ(Driver::Rows(IDD_SETTINGS, IDC_SETTING_LIST), rows);
        if (c.value) {
            Driver::ReplaceText(IDD_SETTINGS, IDC_SETTING_VALUE, *c.value);
            added += name + "=" + *c.value + "\r\n";
        } else if (!name.empty()) {
            EXPECT_EQ(Driver::Text(IDD_SETTINGS, IDC_SETTING_VALUE), storedValue);
        }
    }
    FinishOn(IDD_SETTINGS);
    std::string expected = original;
    expected.insert(expected.find("[Other]"), added);
    EXPECT_EQ(ReadFile(options), expected);

    // A second run reads the long values back whole.
    StartWizard();
    GoToSettingsPage(dir / "out");
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"Signature", typedValue}, {"Padded", storedValue}}) {
        Driver::Click(IDD_SETTINGS, IDC_ADD_SETTING);
        Driver::Type(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO, name);
        Driver::Click(IDD_ADD_SETTING, kIdOk);
        EXPECT_EQ(Driver::Text(IDD_SETTINGS, IDC_SETTING_VALUE), value) << name;
    }
    CancelOn(IDD_SETTINGS);
    EXPECT_EQ(ReadFile(options), expected);
}

// Values that a field would not hold as they stand: bytes of an older code page that are no
// UTF-8, and more than the 32,767 characters a line edit takes by default. Finish writes back
// every value the administrator never touched byte for byte.
TEST_F(BadInput, StoredValuesTheFieldsCannotShowAsTextAreWrittenBackUnchanged) {
    struct Case {
        std::string name;
        std::string value;
    };
    const std::vector<Case> cases = {
        {"ANSI code page bytes", "C:\\Programme\\M\xfcller"},
        {"40,000 characters", std::string(40000, 'x')},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        StartCase(i == 0);
        const std::string folder = "out" + std::to_string(i);
        const std::string original =
            "[General]\r\nAPP_VERSION=5.2.1\r\n[User_Info]\r\nSILENT_INSTALL_DIRECTORY=" + c.value +
            "\r\nICON_SHORTCUT_NAME=" + c.value + "\r\n[Custom]\r\nPopServer=" + c.value + "\r\n";
        const std::string options = dir.Write(folder + "/Instopt.ini", original);
        GoToDirectoriesPage(dir / folder);
        FinishOn(IDD_DIRECTORIES);
        const std::string written = ReadFile(options);
        for (const std::string key :
             {"SILENT_INSTALL_DIRECTORY=", "ICON_SHORTCUT_NAME=", "PopServer="}) {
            EXPECT_NE(written.find(key + c.value + "\r\n"), std::string::npos) << key;
        }
    }
}

}  // namespace
}  // namespace kitforge::test
