#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kitforge::test {

// A program started by a test as a process of its own, with its output going to a file. The
// process is killed and reaped when the object goes, so a failing test leaves none behind.
class ChildProcess {
public:
    // Starts program with the arguments; stdout and stderr go to outputFile. IsRunning() is
    // false if it could not be started.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& outputFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool IsRunning();

    // Ends the process at once, as kill -9 does (TerminateProcess on Windows), and reaps it.
    void Kill();
    // The exit code once the process has ended, or nothing if it is still running after
    // timeout (it is left running) or was killed (see KilledBySignal).
    std::optional<int> Wait(std::chrono::milliseconds timeout);
    bool KilledBySignal() const { return signalled_; }

private:
    bool Reap(bool block);

    struct Process;
    std::unique_ptr<Process> process_;
    bool ended_ = false;
    bool signalled_ = false;
    int exitCode_ = -1;
};

}  // namespace kitforge::test
