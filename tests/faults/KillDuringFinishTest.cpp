#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/faults/support/ChildProcess.h"
#include "tests/faults/support/FaultFiles.h"
#include "tests/faults/support/FaultPrograms.h"
#include "tests/faults/support/FinishModel.h"
#include "tests/support/TempDir.h"
#include "tests/support/WineOnly.h"

namespace kitforge::test {
namespace {

constexpr int kKills = 40;
// Kills go on past kKills until a quarter of them have landed inside the writes.
constexpr int kMaxKills = 160;
constexpr int kAdditions = 40;
// The writes of the directories page after the settings; the components page's follow.
constexpr int kDirectoriesWrites = 6;
constexpr auto kRunTimeout = std::chrono::seconds(60);
constexpr std::uint32_t kSeed = 20240611;

// The options file as it comes with the installer files: a comment, a section that the
// directories page adds to, and a key that no page knows.
FinishModel OriginalFile() {
    return FinishModel({"; Morvik installer options"}, {{"General", {"APP_VERSION=5.2.1"}},
                                                        {"User_Info", {"SITE_NOTE=kept"}},
                                                        {"Custom", {"UnknownKey=keep"}}});
}

// How the kills fell, for the test's output.
struct KillTally {
    int beforeFirstWrite = 0;
    int duringFinish = 0;
    int afterLastWrite = 0;
    int dotFilesLeft = 0;
};

class KillDuringFinish : public testing::Test {
protected:
    TempDir dir;
    std::string output = dir / "out";
    std::string options = Utf8Text(dir.Path() / "out" / "Instopt.ini");
    std::string ready = dir / "ready";
    std::string log = dir / "runner.log";
    std::vector<std::string> states =
        OriginalFile().StatesAfter(FinishWrites("Kf", kAdditions, "v"));

    void SetUp() override {
        dir.Write("out/Instopt.ini", states.front());
        ASSERT_EQ(ReadFile(options),
                  "; Morvik installer options\r\n[General]\r\n"
                  "APP_VERSION=5.2.1\r\n[User_Info]\r\nSITE_NOTE=kept\r\n"
                  "[Custom]\r\nUnknownKey=keep\r\n");
    }

    std::vector<std::string> RunnerArguments() const {
        return {"--output", output, "--add",   std::to_string(kAdditions),
                "--value",  "v",    "--ready", ready};
    }

    // A Finish that runs to its end; returns how long it took, in milliseconds.
    int CompleteFinish() {
        WriteFile(options, states.front());
        ChildProcess runner(FinishRunnerPath(), RunnerArguments(), log);
        EXPECT_EQ(runner.Wait(kRunTimeout), 0) << ReadFile(log);
        EXPECT_EQ(ReadFile(options), states.back()) << "the writes are those of the model";
        EXPECT_EQ(NamesIn(output), std::vector<std::string>{"Instopt.ini"});
        int milliseconds = -1;
        const std::string text = ReadFile(log);
        const std::size_t at = text.find("finish-ms ");
        if (at != std::string::npos) {
            std::sscanf(text.c_str() + at, "finish-ms %d", &milliseconds);
        }
        return milliseconds;
    }

    // The index of the state the file is in, or -1 for a file that no sequence of whole
    // writes gives.
    int StateOf(const std::string& contents) const {
        const auto found = std::ranges::find(states, contents);
        return found == states.end() ? -1 : static_cast<int>(found - states.begin());
    }

    // Each page writes its keys in one update: a kill leaves all of a page's writes or none.
    bool AtPageBoundary(int state) const {
        const int last = static_cast<int>(states.size()) - 1;
        return state == 0 || state == kAdditions || state == kAdditions + kDirectoriesWrites ||
               state == last;
    }

    std::vector<std::string> DotFiles() const {
        std::vector<std::string> names = NamesIn(output);
        std::erase(names, "Instopt.ini");
        return names;
    }

    // Starts a Finish, kills it after delay, and checks what the kill left.
    void KillOnce(std::chrono::microseconds delay, std::vector<std::string>& earlierDots,
                  KillTally& tally) {
        WriteFile(options, states.front());
        std::filesystem::remove(ready);
        ChildProcess runner(FinishRunnerPath(), RunnerArguments(), log);
        ASSERT_TRUE(WaitForFile(ready, kRunTimeout)) << ReadFile(log);
        std::this_thread::sleep_for(delay);
        runner.Kill();

        const int state = StateOf(ReadFile(options));
        ASSERT_GE(state, 0) << "a file that is no whole state:\n" << ReadFile(options);
        EXPECT_TRUE(AtPageBoundary(state)) << "a page's writes only in part: state " << state;
        if (state == 0) {
            ++tally.beforeFirstWrite;
        } else if (state == static_cast<int>(states.size()) - 1) {
            ++tally.afterLastWrite;
        } else {
            ++tally.duringFinish;
        }
        const std::vector<std::string> dots = DotFiles();
        ASSERT_LE(dots.size(), earlierDots.size() + 1);
        for (const std::string& name : dots) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(name.starts_with(".Instopt.ini.kitforge-"))
                << "only our own temporary file";
            EXPECT_GE(StateOf(ReadFile(output + "/" + name)), 1) << "only a whole new file";
            const bool earlier = std::ranges::find(earlierDots, name) != earlierDots.end();
            EXPECT_FALSE(earlier && state > 0) << "the first write removes what a kill left";
            tally.dotFilesLeft += earlier ? 0 : 1;
        }
        earlierDots = dots;
    }
};

TEST_F(KillDuringFinish, LeavesAWholeOptionsFileAndNothingThatOutlivesTheNextWrite) {
    KITFORGE_NOT_UNDER_WINE(
        "its ReplaceFileW is two renames, and a kill between them leaves no file");
    const int finishMilliseconds = CompleteFinish();
    ASSERT_GT(finishMilliseconds, 0);
    // The kills start spread over the time a whole Finish takes, the end of the program
    // included; the window then follows where the writes are on this machine at this load:
    // narrower after a kill that came too late, wider after one that came too early.
    std::mt19937 random(kSeed);
    double window = finishMilliseconds * 1000.0;
    std::vector<std::string> earlierDots;
    KillTally tally;
    int kills = 0;
    for (; kills < kMaxKills && (kills < kKills || tally.duringFinish < kKills / 4); ++kills) {
        SCOPED_TRACE("kill " + std::to_string(kills));
        const KillTally before = tally;
        std::uniform_int_distribution<int> delay(0, static_cast<int>(window));
        ASSERT_NO_FATAL_FAILURE(
            KillOnce(std::chrono::microseconds(delay(random)), earlierDots, tally));
        if (tally.afterLastWrite > before.afterLastWrite) {
            window *= 0.8;
        } else if (tally.beforeFirstWrite > before.beforeFirstWrite) {
            window *= 1.25;
        }
    }
    CompleteFinish();

    std::printf(
        "%d kills over a Finish of %d writes taking %d ms: %d before the first write, %d "
        "during, %d after the last; %d left a dot-file until the next write\n",
        kills, static_cast<int>(states.size()) - 1, finishMilliseconds, tally.beforeFirstWrite,
        tally.duringFinish, tally.afterLastWrite, tally.dotFilesLeft);
    RecordProperty("KillsDuringFinish", tally.duringFinish);
    RecordProperty("DotFilesLeft", tally.dotFilesLeft);
    EXPECT_GE(tally.duringFinish, kKills / 4) << "too few kills landed inside the Finish";
}

}  // namespace
}  // namespace kitforge::test
