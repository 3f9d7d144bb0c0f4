#pragma once

#include <chrono>
#include <string>

namespace kitforge {

// Hands a failure of the driver to the reporter that Driver::SetFailureReporter set, or
// prints it on the standard error stream when none is set.
void ReportDriverFailure(const std::string& message);

// A wait's length as a failure names it: "10 s", or "250 ms" where it is no whole second.
std::string DurationText(std::chrono::milliseconds duration);

}  // namespace kitforge
