// The whole Finish save chain on an options file of 10,000 lines: the settings page's 100
// writes into section Custom through SaveSettings, then the directories page's six writes and
// the components page's five, each page in one update, against one single WriteString on the
// same file.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/WizardState.h"
#include "bench/RecordingReporter.h"
#include "bench/ScratchFolder.h"
#include "bench/VectorSettingsList.h"
#include "bench/WriteOptionsFile.h"
#include "options/OptionsFile.h"
#include "settings/SettingsTable.h"

namespace kitforge {
namespace {

constexpr std::size_t kFileLines = 10000;
constexpr int kAddedSettings = SettingsTable::MaxSettings - 14;
constexpr int kDirectoriesWrites = 6;
constexpr int kComponentsWrites = 5;
constexpr int kChainWrites = SettingsTable::MaxSettings + kDirectoriesWrites + kComponentsWrites;
constexpr int kRepetitions = 5;
constexpr const char* kSingleName = "SingleWriteString";
constexpr const char* kChainName = "SaveChain";

// The catalogue's names as the table defines them, read from a table built without a file.
std::vector<std::string> CatalogueNames() {
    SettingsTable& table = SettingsTable::Instance();
    table.Reset();
    WizardState::Instance().optionsFilePath.clear();
    table.BuildCatalogue();
    std::vector<std::string> names;
    for (int index = 0; index < table.builtinCount(); ++index) {
        names.push_back(table.name(index));
    }
    table.Reset();
    return names;
}

std::string AddedName(int number) {
    return "SiteSetting" + std::to_string(100 + number).substr(1);
}

// The settings page as a user leaves it: every catalogue setting listed again, then 86
// settings added by name, which fill the table.
bool FillList(VectorSettingsList& list, int catalogueSize) {
    SettingsTable& table = SettingsTable::Instance();
    table.BuildCatalogue();
    for (int index = 0; index < catalogueSize; ++index) {
        if (table.AddSetting(list, table.label(index), index) != AddResult::AddOk) {
            return false;
        }
    }
    for (int number = 1; number <= kAddedSettings; ++number) {
        if (table.AddSetting(list, AddedName(number), -1) != AddResult::AddOk) {
            return false;
        }
    }
    return list.RowCount() == SettingsTable::MaxSettings;
}

// Each round writes other values than the round before, so that every write really replaces
// the file: writing the value a key already holds leaves the file untouched.
void SetRowValues(const VectorSettingsList& list, bool second) {
    SettingsTable& table = SettingsTable::Instance();
    for (int row = 0; row < list.RowCount(); ++row) {
        const int index = list.RowTableIndex(row);
        table.SetValue(index, (second ? "1" : "0") + table.name(index));
    }
}

// The two pages write as the pages do: each its keys in one update.
bool WriteDirectoriesPage(OptionsFile& options, bool second) {
    const OptionsWrite writes[kDirectoriesWrites] = {
        {"User_Info", "SILENT_INSTALL_DIRECTORY",
         second ? "D:\\Apps\\Morvik" : "C:\\Program Files\\Morvik"},
        {"User_Info", "ICON_SHORTCUT_NAME", second ? "Site Mail" : "Morvik"},
        {"User_Info", "MAIL_DIRECTORY_PATH", second ? "H:\\Mail" : "C:\\Users\\Mail"},
        {"User_Info", "SUPPRESS_REGISTRY_WARNINGS", second ? "1" : "0"},
        {"User_Info", "CREATE_SHORTCUT", second ? "0" : "1"},
        {"User_Info", "MAIL_DIRECTORY_PROMPT", second ? "0" : "1"},
    };
    return options.WriteAll(writes);
}

bool WriteComponentsPage(OptionsFile& options, bool second) {
    const OptionsWrite writes[kComponentsWrites] = {
        {"Included", "INSTALL_TONEBRISK", second ? "0" : "1"},
        {"User_Info", "USER_FILE1", second ? "site.cfg" : "readme.txt"},
        {"User_Info", "USER_FILE2", second ? "logo.bmp" : ""},
        {"User_Info", "USER_FILE3", second ? "" : "policy.txt"},
        {"User_Info", "USER_FILE_MODE", second ? "AlwaysOverwrite" : "OverwriteNewer"},
    };
    return options.WriteAll(writes);
}

void MeasureChain(benchmark::State& state, const VectorSettingsList& list) {
    SettingsTable& table = SettingsTable::Instance();
    OptionsFile options(WizardState::Instance().optionsFilePath);
    // Each repetition starts from what the one before left, so the first round of every
    // repetition must write the other values too.
    bool second = options.ReadString("User_Info", "ICON_SHORTCUT_NAME") == "Site Mail";
    for (auto _ : state) {
        state.PauseTiming();
        second = !second;
        SetRowValues(list, second);
        state.ResumeTiming();
        const bool saved = table.SaveSettings(list);
        const bool directories = WriteDirectoriesPage(options, second);
        const bool components = WriteComponentsPage(options, second);
        if (!saved || !directories || !components) {
            state.SkipWithError("a write of the save chain failed");
            break;
        }
    }
    state.counters["writes"] = kChainWrites;
}

void MeasureSingleWrite(benchmark::State& state) {
    OptionsFile options(WizardState::Instance().optionsFilePath);
    bool second = options.ReadString("Custom", "PopServer") == "pop2.site.example";
    for (auto _ : state) {
        second = !second;
        if (!options.WriteString("Custom", "PopServer", second ? "pop2.site.example" : "pop")) {
            state.SkipWithError("WriteString failed");
            break;
        }
    }
}

void PrintSummary(const RecordingReporter& reporter) {
    const std::optional<double> chain = reporter.Seconds(kChainName);
    const std::optional<double> single = reporter.Seconds(kSingleName);
    if (chain && single) {
        std::printf(
            "save chain of %d writes on %zu lines: %.2f ms per chain, %.3f ms per write; "
            "single WriteString %.3f ms\n",
            kChainWrites, kFileLines, *chain * 1e3, *chain * 1e3 / kChainWrites, *single * 1e3);
    }
    const std::optional<double> ratio = reporter.Ratio(kChainName, kSingleName);
    PrintRatio("save chain/single WriteString", ratio,
               "one file update per page is about 3x; the goal is at most 5x");
}

int Run(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    std::vector<std::string> keys = CatalogueNames();
    const int catalogueSize = static_cast<int>(keys.size());
    for (int number = 1; number <= kAddedSettings; ++number) {
        keys.push_back(AddedName(number));
    }
    const ScratchFolder folder("kitforge-bench-chain");
    const std::filesystem::path path = folder.Path() / "Instopt.ini";
    const bool written = folder.Valid() && WriteOptionsFile(path, kFileLines, keys).has_value();
    WizardState::Instance().optionsFilePath = path.string();
    VectorSettingsList list;
    if (!written || !FillList(list, catalogueSize)) {
        std::fprintf(stderr, "cannot prepare the options file and the settings list\n");
        return 1;
    }
    benchmark::RegisterBenchmark(kSingleName, MeasureSingleWrite)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark(kChainName, MeasureChain, std::cref(list))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace
}  // namespace kitforge

int main(int argc, char** argv) {
    return kitforge::Run(argc, argv);
}
