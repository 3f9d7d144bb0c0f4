#include "app/FinishUpdate.h"
#include "options/OptionsFile.h"
#include "platform/LockedFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace kitforge {
namespace {

constexpr const char* kOriginal = "[Custom]\r\nA=1\r\n[User_Info]\r\nB=1\r\n";
constexpr const char* kInUse =
    "S\r\nAnother program is using the file. Close it, then press Finish again.";

// The three pages' steps as Finish gathers them: the settings, which the later two need whole,
// then the directories and the components, each with its own warning.
struct Pages {
    std::vector<OptionsWrite> settings;
    std::vector<OptionsWrite> directories;
    std::vector<OptionsWrite> components;

    FinishUpdate Update() const {
        FinishUpdate update;
        update.AddStep(settings, true, "S");
        update.AddStep(directories, false, "D");
        update.AddStep(components, false, "C");
        return update;
    }
};

const Pages kChanging = {
    {{"Custom", "A", "2"}}, {{"User_Info", "B", "2"}}, {{"Included", "T", "0"}}};

class FinishUpdateTest : public ::testing::Test {
protected:
    std::string Use(const std::string& contents) const {
        test::WriteFile(path_, contents);
        return path_;
    }

    // What the pages' writes one by one leave, where each succeeds.
    std::string OneByOne(const std::string& contents, const Pages& pages) const {
        Use(contents);
        OptionsFile file(path_);
        for (const auto* step : {&pages.settings, &pages.directories, &pages.components}) {
            file.WriteAll(*step);
        }
        return test::ReadFile(path_);
    }

    std::vector<std::string> Finish(const Pages& pages, LockWait wait = {}) const {
        OptionsFile file(path_, std::move(wait));
        return pages.Update().Apply(file);
    }

    test::TempDir folder_;
    std::string path_ = folder_ / "Instopt.ini";
};

TEST_F(FinishUpdateTest, MakesEveryPagesWritesInTheChainsOrderWithoutAWarning) {
    Pages pages = kChanging;
    pages.components.push_back({"Custom", "A", "3"});
    pages.components.push_back({"User_Info", "B", std::nullopt});
    const std::string expected = OneByOne(kOriginal, pages);
    Use(kOriginal);
    EXPECT_TRUE(Finish(pages).empty());
    EXPECT_EQ(test::ReadFile(path_), expected);
    EXPECT_EQ(test::ReadFile(path_), "[Custom]\r\nA=3\r\n[User_Info]\r\n[Included]\r\nT=0\r\n");
}

// A write that the layout or the file's encoding cannot hold is left out: in the settings it
// stops the pages after them, in a later page it costs that page's warning alone.
TEST_F(FinishUpdateTest, ALeftOutWriteStopsTheChainOnlyInTheSettings) {
    struct Case {
        const char* name;
        std::string contents;
        Pages pages;
        std::vector<std::string> warnings;
        std::string expected;
    };
    const std::string utf16 = std::string("\xFF\xFE[\0C\0]\0\r\0\n\0", 12);
    const Case cases[] = {
        {"a settings key that no line holds",
         kOriginal,
         {{{"Custom", "A", "2"}, {"Custom", "Bad=Key", "x"}},
          kChanging.directories,
          kChanging.components},
         {"S"},
         "[Custom]\r\nA=2\r\n[User_Info]\r\nB=1\r\n"},
        {"a directories value of two lines",
         kOriginal,
         {kChanging.settings, {{"User_Info", "B", "x\r\ny"}}, kChanging.components},
         {"D"},
         "[Custom]\r\nA=2\r\n[User_Info]\r\nB=1\r\n[Included]\r\nT=0\r\n"},
        {"a settings value that a UTF-16 file cannot hold",
         utf16,
         {{{"C", "A", "\xFF"}}, {{"C", "B", "2"}}, {}},
         {"S"},
         utf16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Use(c.contents);
        EXPECT_EQ(Finish(c.pages), c.warnings);
        EXPECT_EQ(test::ReadFile(path_), c.expected);
    }
}

// Where the one update fails, the file keeps none of it, and each page warns as its own update
// would have failed: a page whose writes change nothing had nothing to fail, and a failed
// settings write stops the chain.
TEST_F(FinishUpdateTest, AFailedUpdateChangesNothingAndWarnsForEachPageThatTookPart) {
    struct Case {
        const char* name;
        Pages pages;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"settings that change the file", kChanging, {"S"}},
        {"no settings listed", {{}, kChanging.directories, kChanging.components}, {"D", "C"}},
        {"settings as the file holds them",
         {{{"Custom", "A", "1"}}, kChanging.directories, {{"User_Info", "B", "1"}}},
         {"D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Use(kOriginal);
        ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
        EXPECT_EQ(Finish(c.pages), c.warnings);
        EXPECT_EQ(test::ReadFile(path_), kOriginal);
        ASSERT_EQ(::chmod(path_.c_str(), 0644), 0);
    }
    std::filesystem::remove(path_);
    EXPECT_EQ(Finish(kChanging), std::vector<std::string>{"S"}) << "a file that has vanished";
    EXPECT_TRUE(test::NamesIn(folder_.Path().string()).empty());
}

// A page that refused its own writes before the update (a text the file cannot hold) adds
// none and shows its warning in its place; refused settings stop the pages after them.
TEST_F(FinishUpdateTest, ARefusedPageWritesNothingAndWarnsInItsPlace) {
    struct Case {
        const char* name;
        bool settingsRefused;
        std::vector<std::string> warnings;
        std::string written;
    };
    const std::vector<Case> cases = {
        {"refused settings", true, {"S!"}, kOriginal},
        {"refused directories",
         false,
         {"D!"},
         "[Custom]\r\nA=2\r\n[User_Info]\r\nB=1\r\n[Included]\r\nT=0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Use(kOriginal);
        FinishUpdate update;
        if (c.settingsRefused) {
            update.AddRefusal(true, "S!");
        } else {
            update.AddStep(kChanging.settings, true, "S");
        }
        if (c.settingsRefused) {
            update.AddStep(kChanging.directories, false, "D");
        } else {
            update.AddRefusal(false, "D!");
        }
        update.AddStep(kChanging.components, false, "C");
        OptionsFile file(path_);
        EXPECT_EQ(update.Apply(file), c.warnings);
        EXPECT_EQ(test::ReadFile(path_), c.written);
    }
}

// Only a lock that another holder kept for the whole wait adds the second line.
TEST_F(FinishUpdateTest, ALockHeldForTheWholeWaitSaysThatTheFileIsInUse) {
    Use(kOriginal);
    LockedFile holder;
    ASSERT_EQ(holder.Open(path_, LockedFile::Clock::now()), LockedFile::State::Locked);
    const LockWait wait{LockWait::Clock::now() + std::chrono::milliseconds(100), {}};
    EXPECT_EQ(Finish(kChanging, wait), std::vector<std::string>{kInUse});
    EXPECT_EQ(test::ReadFile(path_), kOriginal);
}

}  // namespace
}  // namespace kitforge
