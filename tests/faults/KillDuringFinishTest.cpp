#include "tests/faults/support/ChildProcess.h"
#include "tests/faults/support/FaultFiles.h"
#include "tests/faults/support/FaultPrograms.h"
#include "tests/faults/support/FinishModel.h"
#include "tests/support/TempDir.h"
#include "tests/support/WineOnly.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace kitforge::test {
namespace {

// The suite's share; KITFORGE_FINISH_KILLS asks for more (scripts/kill-finish.sh).
constexpr int kKills = 40;
constexpr int kAdditions = 40;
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
    int beforeTheUpdate = 0;
    int afterTheUpdate = 0;
    int dotFilesLeft = 0;
};

int KillCount() {
    const char* asked = std::getenv("KITFORGE_FINISH_KILLS");
    const int count = asked != nullptr ? std::atoi(asked) : 0;
    return count > 0 ? count : kKills;
}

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

    int LastState() const { return static_cast<int>(states.size()) - 1; }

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
        // Finish is one update: the file holds all of its writes or none.
        ASSERT_TRUE(state == 0 || state == LastState()) << "Finish in part: state " << state;
        ++(state == 0 ? tally.beforeTheUpdate : tally.afterTheUpdate);
        const std::vector<std::string> dots = DotFiles();
        ASSERT_LE(dots.size(), earlierDots.size() + 1);
        for (const std::string& name : dots) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(name.starts_with(".Instopt.ini.kitforge-"))
                << "only our own temporary file";
            EXPECT_EQ(StateOf(ReadFile(output + "/" + name)), LastState())
                << "only the whole new file";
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
    // included; the window then follows where the update is on this machine at this load:
    // narrower after a kill that came after it, wider after one that came before.
    std::mt19937 random(kSeed);
    double window = finishMilliseconds * 1000.0;
    std::vector<std::string> earlierDots;
    KillTally tally;
    const int kills = KillCount();
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const KillTally before = tally;
        std::uniform_int_distribution<int> delay(0, static_cast<int>(window));
        ASSERT_NO_FATAL_FAILURE(
            KillOnce(std::chrono::microseconds(delay(random)), earlierDots, tally));
        window *= tally.afterTheUpdate > before.afterTheUpdate ? 0.8 : 1.25;
    }
    CompleteFinish();

    std::printf(
        "%d kills over a Finish of %d writes taking %d ms: %d before its update, %d after; %d "
        "left a dot-file until the next write\n",
        kills, LastState(), finishMilliseconds, tally.beforeTheUpdate, tally.afterTheUpdate,
        tally.dotFilesLeft);
    RecordProperty("KillsBeforeTheUpdate", tally.beforeTheUpdate);
    RecordProperty("DotFilesLeft", tally.dotFilesLeft);
    // The window closes in on the update, so that kills fall on both sides of it.
    EXPECT_GE(tally.beforeTheUpdate, kills / 8) << "too few kills came before the update";
    EXPECT_GE(tally.afterTheUpdate, kills / 8) << "too few kills came after the update";
}

}  // namespace
}  // namespace kitforge::test
