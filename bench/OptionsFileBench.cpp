// Cost of one WriteString and one ReadString of the options file, by the file's size, and
// how that cost grows from 1,000 to 10,000 to 100,000 lines.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/OptionsFileText.h"
#include "bench/RecordingReporter.h"
#include "bench/ScratchFolder.h"
#include "options/OptionsFile.h"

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
    return {"PopServer", "POPAccount", "SMTPServer", "SmtpAuthAllowed", "ReturnAddress",
            "DomainQualifier", "LeaveOnServerDays"};
}

// Two values in turn, so that every write really replaces the file: writing the value a key
// already holds leaves the file untouched.
void MeasureWrite(benchmark::State& state, const SizedFile& file) {
    OptionsFile& options = OptionsFile::Instance();
    options.SelectFile(file.path);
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
    OptionsFile& options = OptionsFile::Instance();
    options.SelectFile(file.path);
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
                   "about 10x, linear");
    }
}

std::vector<SizedFile> MakeFiles(const ScratchFolder& folder) {
    const std::vector<std::string> keys = CustomKeys();
    std::vector<SizedFile> files;
    for (const std::int64_t lines : kLineCounts) {
        const OptionsFileText text(static_cast<std::size_t>(lines), keys);
        const std::string name = std::to_string(lines) + "/Instopt.ini";
        files.push_back({lines, folder.Write(name, text.Text()), text.Text().size()});
    }
    return files;
}

int Run(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const ScratchFolder folder("kitforge-bench-options");
    const std::vector<SizedFile> files =
        folder.Valid() ? MakeFiles(folder) : std::vector<SizedFile>{};
    const bool written = !files.empty() && std::ranges::none_of(files, [](const SizedFile& file) {
        return file.path.empty();
    });
    if (!written) {
        std::fprintf(stderr, "cannot write the options files in a temporary folder\n");
        return 1;
    }
    for (const SizedFile& file : files) {
        Register("WriteString", MeasureWrite, file);
    }
    for (const SizedFile& file : files) {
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
