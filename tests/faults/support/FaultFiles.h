#pragma once

// NamesIn, ReadFile and WriteFile come with the temporary folders.
#include "tests/support/TempDir.h"

#include <chrono>
#include <string>
#include <vector>

namespace kitforge::test {

// Waits until the file exists; false if it does not within timeout.
bool WaitForFile(const std::string& path, std::chrono::milliseconds timeout);

// The lines of a text split at CRLF (the layout the fixtures use), without their line ends.
std::vector<std::string> LinesOf(const std::string& text);

}  // namespace kitforge::test
