// The whole Finish save chain on an options file of 10,000 lines: the settings page's writes
// into section Custom as SettingsWrites gives them (the 14 catalogue settings alone, or the
// table full with 100), then the directories page's six writes and the components page's
// five, gathered as the pages gather them and made as Finish makes them, in one update
// (FinishUpdate), against one single WriteString on the same file. The repetitions of the
// three run interleaved, so that they share the machine's moments alike.

#include "app/FinishUpdate.h"
#include "bench/CatalogueNames.h"
#include "bench/RecordingReporter.h"
#include "bench/ScratchFolder.h"
#include "bench/VectorSettingsList.h"
#include "bench/WriteOptionsFile.h"
#include "options/OptionsFile.h"
#include "settings/SettingsTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kitforge {
namespace {

constexpr std::size_t kFileLines = 10000;
constexpr int kAddedSettings = SettingsTable::MaxSettings - 14;
constexpr int kDirectoriesWrites = 6;
constexpr int kComponentsWrites = 5;
constexpr int kPageWrites = kDirectoriesWrites + kComponentsWrites;
constexpr int kRepetitions = 9;
constexpr const char* kSingleName = "SingleWriteString";
constexpr const char* kChainName = "SaveChain";

// Every round of every benchmark writes values that no round before it wrote, so that each
// write really changes the file: writing the value a key already holds leaves it untouched.
// Texts carry the round's number; a flag or an empty text alternates with the round's parity,
// the first round writing what the made file does not hold.
struct Rounds {
    int chain = 0;
    int single = 0;
};

std::string Numbered(std::string_view text, int round) {
    return std::string(text) + " " + std::to_string(round);
}

std::string_view Alternating(int round, std::string_view inFile, std::string_view other) {
    return round % 2 == 1 ? other : inFile;
}

std::string AddedName(int number) {
    return "SiteSetting" + std::to_string(100 + number).substr(1);
}

// The settings page as a user leaves it: every catalogue setting listed again, then as many
// settings added by name as asked for.
bool FillList(SettingsTable& table, const OptionsFile& options, VectorSettingsList& list,
              int catalogueSize, int added) {
    table.BuildCatalogue(options);
    for (int index = 0; index < catalogueSize; ++index) {
        if (table.AddSetting(options, list, table.label(index), index) != AddResult::AddOk) {
            return false;
        }
    }
    for (int number = 1; number <= added; ++number) {
        if (table.AddSetting(options, list, AddedName(number), -1) != AddResult::AddOk) {
            return false;
        }
    }
    return list.RowCount() == catalogueSize + added;
}

std::string RowValue(const std::string& name, int round) {
    return Numbered(name, round);
}

void SetRowValues(SettingsTable& table, const VectorSettingsList& list, int round) {
    for (int row = 0; row < list.RowCount(); ++row) {
        const int index = list.RowTableIndex(row);
        table.SetValue(index, RowValue(table.name(index), round));
    }
}

// The two pages' writes in the pages' order, with the values of round; the made file holds
// the values of round 0.
std::vector<std::pair<OptionsWrite, std::string>> PageWrites(int round) {
    const auto text = [round](std::string_view stem) { return Numbered(stem, round); };
    std::vector<std::pair<OptionsWrite, std::string>> writes = {
        {{"User_Info", "SILENT_INSTALL_DIRECTORY", {}}, text("D:\\Apps\\Morvik")},
        {{"User_Info", "ICON_SHORTCUT_NAME", {}}, text("Site Mail")},
        {{"User_Info", "MAIL_DIRECTORY_PATH", {}}, text("H:\\Mail")},
        {{"User_Info", "SUPPRESS_REGISTRY_WARNINGS", {}},
         std::string(Alternating(round, "0", "1"))},
        {{"User_Info", "CREATE_SHORTCUT", {}}, std::string(Alternating(round, "1", "0"))},
        {{"User_Info", "MAIL_DIRECTORY_PROMPT", {}}, std::string(Alternating(round, "1", "0"))},
        {{"Included", "INSTALL_TONEBRISK", {}}, std::string(Alternating(round, "1", "0"))},
        {{"User_Info", "USER_FILE1", {}}, text("site.cfg")},
        {{"User_Info", "USER_FILE2", {}}, std::string(Alternating(round, "", "logo.bmp"))},
        {{"User_Info", "USER_FILE3", {}}, text("policy.txt")},
        {{"User_Info", "USER_FILE_MODE", {}},
         std::string(Alternating(round, "OverwriteNewer", "AlwaysOverwrite"))},
    };
    for (auto& [write, value] : writes) {
        write.value = value;
    }
    return writes;
}

// The chain as Finish runs it: each page adds its step, then one update makes them all.
bool Finish(OptionsFile& options, const SettingsTable& table, const VectorSettingsList& list,
            int round) {
    FinishUpdate update;
    update.AddStep(table.SettingsWrites(list), true, "settings");
    const std::vector<std::pair<OptionsWrite, std::string>> pages = PageWrites(round);
    std::vector<OptionsWrite> writes;
    for (const auto& [write, value] : pages) {
        writes.push_back(write);
    }
    const std::span<const OptionsWrite> all(writes);
    update.AddStep(all.first(kDirectoriesWrites), false, "directories");
    update.AddStep(all.subspan(kDirectoriesWrites), false, "components");
    return update.Apply(options).empty();
}

// Whether the file holds what the last round wrote, key by key, so that no write of it was
// lost or left out.
bool HoldsRound(const OptionsFile& options, const SettingsTable& table,
                const VectorSettingsList& list, int round) {
    for (int row = 0; row < list.RowCount(); ++row) {
        const std::string& name = table.name(list.RowTableIndex(row));
        if (options.ReadString("Custom", name, "missing") != RowValue(name, round)) {
            return false;
        }
    }
    for (const auto& [write, value] : PageWrites(round)) {
        if (options.ReadString(write.section, write.key, "missing") != value) {
            return false;
        }
    }
    return true;
}

void MeasureChain(benchmark::State& state, const std::string& path, int catalogueSize,
                  Rounds& rounds) {
    const int added = static_cast<int>(state.range(0)) - catalogueSize;
    OptionsFile options(path);
    SettingsTable table;
    VectorSettingsList list(table);
    if (!FillList(table, options, list, catalogueSize, added)) {
        state.SkipWithError("cannot fill the settings list");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        SetRowValues(table, list, ++rounds.chain);
        state.ResumeTiming();
        if (!Finish(options, table, list, rounds.chain)) {
            state.SkipWithError("a write of the save chain failed");
            return;
        }
    }
    if (!HoldsRound(options, table, list, rounds.chain)) {
        state.SkipWithError("the file does not hold the last round's values");
        return;
    }
    state.counters["writes"] = list.RowCount() + kPageWrites;
}

void MeasureSingleWrite(benchmark::State& state, const std::string& path, Rounds& rounds) {
    OptionsFile options(path);
    for (auto _ : state) {
        if (!options.WriteString("Custom", "PopServer", Numbered("pop", ++rounds.single))) {
            state.SkipWithError("WriteString failed");
            return;
        }
    }
    if (options.ReadString("Custom", "PopServer") != Numbered("pop", rounds.single)) {
        state.SkipWithError("the file does not hold the last value written");
    }
}

std::string ChainName(int settings) {
    return std::string(kChainName) + "/" + std::to_string(settings);
}

void PrintSummary(const RecordingReporter& reporter, int catalogueSize) {
    const std::optional<double> single = reporter.Seconds(kSingleName);
    for (const int settings : {catalogueSize, SettingsTable::MaxSettings}) {
        const std::string name = ChainName(settings);
        const std::optional<double> chain = reporter.Seconds(name);
        const int writes = settings + kPageWrites;
        if (chain && single) {
            std::printf(
                "save chain of %d writes on %zu lines: %.2f ms per chain, %.3f ms per write; "
                "single WriteString %.3f ms\n",
                writes, kFileLines, *chain * 1e3, *chain * 1e3 / writes, *single * 1e3);
        }
        PrintRatio("save chain of " + std::to_string(writes) + " writes/single WriteString",
                   reporter.Ratio(name, kSingleName),
                   "one update for the whole Finish; the goal is at most 2x");
    }
}

double Smallest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

double Largest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Repetitions in a random order unless the command line says otherwise: given first, a flag of
// the command line overrides it.
std::vector<char*> WithInterleaving(int argc, char** argv) {
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, interleave);
    return arguments;
}

int Run(int argc, char** argv) {
    std::vector<char*> arguments = WithInterleaving(argc, argv);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 1;
    }
    std::vector<std::string> keys = CatalogueNames();
    const int catalogueSize = static_cast<int>(keys.size());
    for (int number = 1; number <= kAddedSettings; ++number) {
        keys.push_back(AddedName(number));
    }
    const ScratchFolder folder("kitforge-bench-chain");
    const std::filesystem::path path = folder.Path() / "Instopt.ini";
    if (!folder.Valid() || !WriteOptionsFile(path, kFileLines, keys)) {
        std::fprintf(stderr, "cannot prepare the options file\n");
        return 1;
    }
    const std::string file = path.string();
    Rounds rounds;
    const auto configure = [](benchmark::internal::Benchmark* benchmark) {
        benchmark->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true)
            ->ComputeStatistics("min", Smallest)
            ->ComputeStatistics("max", Largest);
    };
    configure(benchmark::RegisterBenchmark(kSingleName, [&rounds, &file](benchmark::State& state) {
        MeasureSingleWrite(state, file, rounds);
    }));
    configure(
        benchmark::RegisterBenchmark(kChainName,
                                     [&rounds, &file, catalogueSize](benchmark::State& state) {
                                         MeasureChain(state, file, catalogueSize, rounds);
                                     })
            ->Arg(catalogueSize)
            ->Arg(SettingsTable::MaxSettings));
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("rounds: %d save chains, %d single writes\n", rounds.chain, rounds.single);
    PrintSummary(reporter, catalogueSize);
    benchmark::Shutdown();
    return 0;
}

}  // namespace
}  // namespace kitforge

int main(int argc, char** argv) {
    return kitforge::Run(argc, argv);
}
