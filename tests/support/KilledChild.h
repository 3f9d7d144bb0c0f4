#pragma once

#include <filesystem>
#include <functional>

namespace kitforge::test {

// Ends this process at once, as kill -9 would: no destructor runs, and the system closes the
// process's files and releases its locks.
[[noreturn]] void KillThisProcess();

// Runs body in a child process and expects it to end through KillThisProcess; body works in
// folder, which it is given, and must take every path from there. Fails the test when the
// child ends in another way.
void RunKilledChild(const std::filesystem::path& folder,
                    const std::function<void(const std::filesystem::path& folder)>& body);

}  // namespace kitforge::test
