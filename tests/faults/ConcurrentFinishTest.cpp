/*
 * Runs two wizard processes at once on one output folder and checks that the options file ends up
 * with the writes of both. Each runner reports ready just before Finish and then holds at a
 * barrier file, so that the two Finishes start close together. The result is compared, as sorted
 * lines, with a list built from the write model.
 */
#include "tests/faults/support/ChildProcess.h"
#include "tests/faults/support/FaultFiles.h"
#include "tests/faults/support/FaultPrograms.h"
#include "tests/faults/support/FinishModel.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace kitforge::test {
namespace {

constexpr int kRounds = 3;
constexpr int kAdditions = 40;
// Under Wine one runner alone took 50 seconds to add its settings and reach Finish on a loaded
// machine, and two run at once.
constexpr auto kStartTimeout = std::chrono::seconds(240);
constexpr auto kRunTimeout = std::chrono::seconds(60);

constexpr std::string_view kOriginal =
    "; Morvik installer options\r\n[General]\r\nAPP_VERSION=5.2.1\r\n"
    "[Custom]\r\nUnknownKey=keep\r\n";

// Every line that the file must hold once both wizards have finished: its own and both
// wizards' writes, each line once.
std::vector<std::string> ExpectedLines() {
    std::vector<std::string> lines = LinesOf(std::string(kOriginal));
    for (const char* prefix : {"A", "B"}) {
        const std::string value = prefix == std::string("A") ? "a" : "b";
        for (const KeyWrite& write : FinishWrites(prefix, kAdditions, value)) {
            const std::string line = write.key + "=" + write.value;
            // A line that both wizards write, or that the file already has, is expected once, so a
            // key added twice fails the comparison.
            if (std::ranges::find(lines, line) == lines.end()) {
                lines.push_back(line);
            }
        }
    }
    // The original has neither section, so each header is expected once, however the two wizards'
    // writes fall.
    lines.push_back("[User_Info]");
    lines.push_back("[Included]");
    std::ranges::sort(lines);
    return lines;
}

TEST(ConcurrentFinish, TwoWizardsFinishingOnOneFolderLoseNoKey) {
    TempDir dir;
    const std::string output = dir / "out";
    const std::string options = Utf8Text(dir.Path() / "out" / "Instopt.ini");
    const std::string barrier = dir / "barrier";
    dir.Write("out/Instopt.ini", kOriginal);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        WriteFile(options, std::string(kOriginal));
        // A barrier left from the round before would let both runners go straight on to Finish.
        std::filesystem::remove(barrier);
        const auto arguments = [&](const std::string& prefix, const std::string& value) {
            return std::vector<std::string>{
                "--output", output, "--add",   std::to_string(kAdditions), "--prefix",  prefix,
                "--value",  value,  "--ready", dir / ("ready" + prefix),   "--barrier", barrier};
        };
        // Old ready files would end the waits below before the new runners have reached Finish.
        std::filesystem::remove(dir / "readyA");
        std::filesystem::remove(dir / "readyB");
        ChildProcess first(FinishRunnerPath(), arguments("A", "a"), dir / "A.log");
        ChildProcess second(FinishRunnerPath(), arguments("B", "b"), dir / "B.log");
        ASSERT_TRUE(WaitForFile(dir / "readyA", kStartTimeout)) << ReadFile(dir / "A.log");
        ASSERT_TRUE(WaitForFile(dir / "readyB", kStartTimeout)) << ReadFile(dir / "B.log");
        dir.Write("barrier", "go");
        EXPECT_EQ(first.Wait(kRunTimeout), 0) << ReadFile(dir / "A.log");
        EXPECT_EQ(second.Wait(kRunTimeout), 0) << ReadFile(dir / "B.log");

        std::vector<std::string> lines = LinesOf(ReadFile(options));
        // Which wizard writes first is not fixed, so order is left out of the comparison;
        // duplicates still count.
        std::ranges::sort(lines);
        EXPECT_EQ(lines, ExpectedLines());
        EXPECT_TRUE(ReadFile(options).starts_with(kOriginal)) << "new keys follow the old ones";
        // Nothing else, such as a temporary file, may stay beside the options file.
        EXPECT_EQ(NamesIn(output), std::vector<std::string>{"Instopt.ini"});
    }
}

}  // namespace
}  // namespace kitforge::test
