#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kitforge {

// The console report of Google Benchmark that also keeps each benchmark's wall time per
// iteration, so that a benchmark program can compare its own results after the run. A
// benchmark is named as registered with its arguments ("WriteString/1000"); with repetitions
// its median counts, otherwise its one run.
class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    // Colours the report only when it goes to a terminal.
    RecordingReporter();

    void ReportRuns(const std::vector<Run>& reports) override;

    // Seconds of wall time per iteration, or nothing when the benchmark did not run or failed.
    std::optional<double> Seconds(const std::string& name) const;

    // later / earlier, or nothing when either is missing or earlier took no time.
    std::optional<double> Ratio(const std::string& later, const std::string& earlier) const;

private:
    struct Recorded {
        double seconds = 0;
        bool median = false;
    };

    void Record(const Run& run);

    std::map<std::string, Recorded> recorded_;
};

// Prints "ratio <what>: <value>x (<note>)" as one line that scripts pick up; "n/a" in place of
// the value when the ratio is missing.
void PrintRatio(const std::string& what, std::optional<double> ratio, const std::string& note);

}  // namespace kitforge
