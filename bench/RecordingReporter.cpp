/*
 * Stores a time for each benchmark while the results pass through to the console, and divides
 * stored times on request. ReportRuns records each run before the base class prints it; Seconds
 * and Ratio give results once the runs have been reported.
 */
#include "bench/RecordingReporter.h"

#include <unistd.h>

#include <cstdio>

namespace kitforge {
namespace {

double UnitsPerSecond(benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond:
            return 1e9;
        case benchmark::kMicrosecond:
            return 1e6;
        case benchmark::kMillisecond:
            return 1e3;
        case benchmark::kSecond:
            break;
    }
    return 1;
}

// Joins just the function name and arguments; the library's full name can also carry suffixes such
// as the repetition count, which would break lookups by "WriteString/1000".
std::string NameOf(const benchmark::BenchmarkReporter::Run& run) {
    const benchmark::BenchmarkName& name = run.run_name;
    return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
}

}  // namespace

RecordingReporter::RecordingReporter()
    : ConsoleReporter(::isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}

void RecordingReporter::ReportRuns(const std::vector<Run>& reports) {
    for (const Run& run : reports) {
        Record(run);
    }
    ConsoleReporter::ReportRuns(reports);
}

void RecordingReporter::Record(const Run& run) {
    if (run.error_occurred) {
        return;
    }
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type == Run::RT_Aggregate && !median) {
        return;
    }
    // Looked up after the filters above, because the brackets create a missing entry, and a failed
    // benchmark would then report 0 seconds.
    Recorded& entry = recorded_[NameOf(run)];
    // Once a median is known, the single repetitions no longer count.
    if (entry.median && !median) {
        return;
    }
    // The adjusted time is per iteration in the run's own unit: 250 microseconds become 250 / 1e6
    // = 0.00025 seconds. Without a median, a later run overwrites an earlier one.
    entry.seconds = run.GetAdjustedRealTime() / UnitsPerSecond(run.time_unit);
    entry.median = median;
}

std::optional<double> RecordingReporter::Seconds(const std::string& name) const {
    const auto found = recorded_.find(name);
    if (found == recorded_.end()) {
        return std::nullopt;
    }
    return found->second.seconds;
}

std::optional<double> RecordingReporter::Ratio(const std::string& later,
                                               const std::string& earlier) const {
    const std::optional<double> top = Seconds(later);
    const std::optional<double> bottom = Seconds(earlier);
    if (!top || !bottom || *bottom <= 0) {
        return std::nullopt;
    }
    return *top / *bottom;
}

void PrintRatio(const std::string& what, std::optional<double> ratio, const std::string& note) {
    if (ratio) {
        std::printf("ratio %s: %.2fx (%s)\n", what.c_str(), *ratio, note.c_str());
    } else {
        std::printf("ratio %s: n/a (%s)\n", what.c_str(), note.c_str());
    }
    // Output to a pipe or file is buffered, so flushing hands the line over at once.
    std::fflush(stdout);
}

}  // namespace kitforge
