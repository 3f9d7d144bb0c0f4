#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace kitforge::test {

// The names in a folder, sorted; empty for a missing folder.
std::vector<std::string> NamesIn(const std::string& folder);

// Waits until the file exists; false if it does not within timeout.
bool WaitForFile(const std::string& path, std::chrono::milliseconds timeout);

// Replaces the file's contents as an editor would, for restoring a fixture between runs.
void WriteWhole(const std::string& path, const std::string& contents);

// The lines of a text split at CRLF (the layout the fixtures use), without their line ends.
std::vector<std::string> LinesOf(const std::string& text);

}  // namespace kitforge::test
