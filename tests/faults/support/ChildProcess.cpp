/*
 * Runs a program as a child process with its output in a file, once over the Win32 API and once
 * over POSIX spawn. The constructor sets process_ only when the start succeeds, and the public
 * methods test it before they use the handle or pid. Reap alone notices that the process has ended
 * and records its exit code. IsRunning, Wait and Kill go through Reap, so a result stays available
 * after the process is gone.
 */
#include "tests/faults/support/ChildProcess.h"

#include <thread>

#if defined(_WIN32)
#include "platform/FileSystem.h"

#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace kitforge::test {

#if defined(_WIN32)

namespace {

// The exit code a killed process gets, as a shell reports a kill -9.
constexpr UINT kKilledCode = 137;

// A command line that the C runtime splits back into exactly these words.
std::wstring QuotedWord(const std::wstring& word) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : word) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes escape only in front of a quote, so a run of n there becomes 2n + 1 (one
        // becomes three), while a run before another character is copied unchanged.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    quoted += L'"';
    return quoted;
}

}  // namespace

struct ChildProcess::Process {
    PROCESS_INFORMATION info{};
};

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& outputFile) {
    std::wstring commandLine = QuotedWord(PathFromText(program).native());
    for (const std::string& argument : arguments) {
        commandLine += L' ';
        commandLine += QuotedWord(PathFromText(argument).native());
    }
    // TRUE makes the file handle inheritable, without which the child could not write to it.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE output = ::CreateFileW(PathFromText(outputFile).c_str(), GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (output == INVALID_HANDLE_VALUE) {
        return;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output;
    startup.hStdError = output;
    auto process = std::make_unique<Process>();
    if (::CreateProcessW(PathFromText(program).c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                         0, nullptr, nullptr, &startup, &process->info) != 0) {
        ::CloseHandle(process->info.hThread);
        process_ = std::move(process);
    }
    ::CloseHandle(output);
}

ChildProcess::~ChildProcess() {
    // Must come before the handle is closed, since Kill terminates and waits through it.
    Kill();
    if (process_) {
        ::CloseHandle(process_->info.hProcess);
    }
}

bool ChildProcess::IsRunning() {
    return process_ && !Reap(false);
}

void ChildProcess::Kill() {
    if (process_ && !ended_) {
        // Windows reports only an exit code, so the kill is noted here. The call fails for a
        // process that has already ended, which keeps its own code for Wait.
        if (::TerminateProcess(process_->info.hProcess, kKilledCode) != 0) {
            signalled_ = true;
        }
        Reap(true);
    }
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Reap runs before the deadline is checked, so even a timeout of 0 finds a process that has
    // already ended.
    while (process_ && !Reap(false)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!process_ || signalled_) {
        return std::nullopt;
    }
    return exitCode_;
}

bool ChildProcess::Reap(bool block) {
    if (ended_) {
        return true;
    }
    if (::WaitForSingleObject(process_->info.hProcess, block ? INFINITE : 0) != WAIT_OBJECT_0) {
        return false;
    }
    DWORD code = 0;
    ::GetExitCodeProcess(process_->info.hProcess, &code);
    ended_ = true;
    exitCode_ = static_cast<int>(code);
    return true;
}

#else

struct ChildProcess::Process {
    pid_t pid = -1;
};

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& outputFile) {
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into words, which must not change until the spawn call has returned.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in the order they were added: stdout has to lead to the file before stderr
    // is made a copy of it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        process_ = std::make_unique<Process>();
        process_->pid = pid;
    }
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    Kill();
}

bool ChildProcess::IsRunning() {
    return process_ && !Reap(false);
}

void ChildProcess::Kill() {
    if (process_ && !ended_) {
        ::kill(process_->pid, SIGKILL);
        Reap(true);
    }
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (process_ && !Reap(false)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!process_ || signalled_) {
        return std::nullopt;
    }
    return exitCode_;
}

bool ChildProcess::Reap(bool block) {
    // A reaped pid may be given to another process, so it is neither waited for nor signalled
    // again once ended_ is set.
    if (ended_) {
        return true;
    }
    int status = 0;
    // With WNOHANG the result is 0 while the child still runs, which the comparison below reports
    // as not ended.
    const pid_t reaped = ::waitpid(process_->pid, &status, block ? 0 : WNOHANG);
    if (reaped != process_->pid) {
        return false;
    }
    ended_ = true;
    // True for any fatal signal, including a crash of the child's own; exitCode_ is then -1 and
    // Wait returns nothing.
    signalled_ = WIFSIGNALED(status);
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

#endif

}  // namespace kitforge::test
