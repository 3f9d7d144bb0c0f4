/*
 * Keeps one process-wide failure reporter, falling back to standard error while it is empty, and
 * words durations for failure messages.
 */
#include "platform/DriverFailure.h"

#include "platform/Driver.h"

#include <cstdio>
#include <utility>

namespace kitforge {
namespace {

Driver::FailureReporter& Reporter() {
    static Driver::FailureReporter reporter;
    return reporter;
}

}  // namespace

void ReportDriverFailure(const std::string& message) {
    if (Reporter()) {
        Reporter()(message);
    } else {
        std::fprintf(stderr, "driver: %s\n", message.c_str());
    }
}

std::string DurationText(std::chrono::milliseconds duration) {
    const auto count = duration.count();
    // 10000 ms gives "10 s", 1500 ms stays "1500 ms", and 0 gives "0 s".
    return count % 1000 == 0 ? std::to_string(count / 1000) + " s" : std::to_string(count) + " ms";
}

Driver::FailureReporter Driver::SetFailureReporter(FailureReporter reporter) {
    // Passing an empty reporter brings back the standard error output.
    return std::exchange(Reporter(), std::move(reporter));
}

}  // namespace kitforge
