// Cost of one WriteString and one ReadString of the options file, by the file's size, and
// how that cost grows from 1,000 to 10,000 to 100,000 lines.

#include "bench/RecordingReporter.h"
#include "bench/ScratchFolder.h"
#include "bench/WriteOptionsFile.h"
#include "options/OptionsFile.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kitforge {
namespace {

constexpr std::array<std::int64_t, 3> kLineCounts = {1000, 10000, 100000};
constexpr const char* kSection = "Custom";
constexpr const char* kKey = "ReturnAddress";
constexpr int kRepetitions = 5;

struct SizedFile {
    std::int64_t lines = 0;
    std::string path;
    std::size_t bytes = 0;
};

std::vector<std::string> CustomKeys() {
    return {"PopServer",     "POPAccount",      "SMTPServer",       "SmtpAuthAllowed",
            "ReturnAddress", "DomainQualifier", "LeaveOnServerDays"};
}

// Two values in turn, so that every write really replaces the file: writing the value a key
// already holds leaves the file untouched.
void MeasureWrite(benchmark::State& state, const SizedFile& file) {
    OptionsFile options(file.path);
    bool second = false;
    for (auto _ : state) {
        second = !second;
        const char* value = second ? "postmaster@site.example" : "helpdesk@site.example";
        if (!options.WriteString(kSection, kKey, std::string_view(value))) {
            state.SkipWithError("WriteString failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.bytes));
    state.counters["lines"] = static_cast<double>(file.lines);
}

void MeasureRead(benchmark::State& state, const SizedFile& file) {
    OptionsFile options(file.path);
    if (options.ReadString(kSection, kKey).empty()) {
        state.SkipWithError("the key to read is missing");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(options.ReadString(kSection, kKey));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.bytes));
    state.counters["lines"] = static_cast<double>(file.lines);
}

void Register(const char* name, void (*measure)(benchmark::State&, const SizedFile&),
              const SizedFile& file) {
    benchmark::RegisterBenchmark(name, measure, file)
        ->Arg(file.lines)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
}

std::string Named(const char* operation, std::int64_t lines) {
    return std::string(operation) + "/" + std::to_string(lines);
}

void PrintGrowth(const RecordingReporter& reporter, const char* operation) {
    for (std::size_t i = 1; i < kLineCounts.size(); ++i) {
        const std::int64_t larger = kLineCounts[i];
        const std::int64_t smaller = kLineCounts[i - 1];
        PrintRatio(std::string(operation) + " " + std::to_string(larger) + "/" +
                       std::to_string(smaller) + " lines",
                   reporter.Ratio(Named(operation, larger), Named(operation, smaller)),
                   "linear is about 10x");
    }
}

std::vector<SizedFile> MakeFiles(const ScratchFolder& folder) {
    const std::vector<std::string> keys = CustomKeys();
    std::vector<SizedFile> files;
    for (const std::int64_t lines : kLineCounts) {
        const std::filesystem::path path = folder.MakeFolder(std::to_string(lines)) / "Instopt.ini";
        const std::optional<std::uintmax_t> bytes =
            WriteOptionsFile(path, static_cast<std::size_t>(lines), keys);
        if (!bytes) {
            return {};
        }
        files.push_back({lines, path.string(), static_cast<std::size_t>(*bytes)});
    }
    return files;
}

int Run(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const ScratchFolder folder("kitforge-bench-options");
    const std::vector<SizedFile> files = MakeFiles(folder);
    if (files.empty()) {
        std::fprintf(stderr, "cannot write the options files in a temporary folder\n");
        return 1;
    }
    // Each size's read follows its write, so that both run with the memory allocator in the
    // state that files of that size leave it in; a larger file measured earlier would make the
    // smaller ones cheaper than in the wizard.
    for (const SizedFile& file : files) {
        Register("WriteString", MeasureWrite, file);
        Register("ReadString", MeasureRead, file);
    }
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintGrowth(reporter, "WriteString");
    PrintGrowth(reporter, "ReadString");
    benchmark::Shutdown();
    return 0;
}

}  // namespace
}  // namespace kitforge

int main(int argc, char** argv) {
    return kitforge::Run(argc, argv);
}
