/*
 * Runs the program as an action on the user-interface thread and lets the test thread wait for its
 * end through one shared RunState.
 */
#include "platform/DriverRun.h"

#include "platform/Driver.h"
#include "platform/DriverFailure.h"
#include "platform/UserInterfaceThread.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace kitforge {
namespace {

// How often EndRun closes the topmost window before it gives up.
constexpr int kCloseAttempts = 50;

struct RunState {
    std::atomic<bool> running{false};
    std::mutex mutex;
    std::condition_variable ended;
};

RunState& Run() {
    static RunState state;
    return state;
}

}  // namespace

void Driver::Start(Application& application, const std::string& programPath) {
    // Set before the action is handed over, so that a WaitUntilEnded right after Start cannot
    // mistake a program not yet begun for an ended one.
    Run().running = true;
    ActOnUserInterface([&application, programPath] {
        RunProgram(application, programPath);
        {
            // Without the lock, the change and its notification could fall between a waiter's
            // check and its sleep, and the waiter would sleep on until its timeout.
            const std::lock_guard lock(Run().mutex);
            Run().running = false;
        }
        Run().ended.notify_all();
    });
}

bool Driver::IsRunning() {
    return Run().running;
}

bool Driver::WaitUntilEnded(std::chrono::milliseconds timeout) {
    std::unique_lock lock(Run().mutex);
    if (Run().ended.wait_for(lock, timeout, [] { return !Run().running; })) {
        return true;
    }
    // Screen needs the user-interface thread, which may itself be waiting for this mutex to clear
    // the running flag.
    lock.unlock();
    ReportDriverFailure("the program did not end; on screen:\n" + Screen());
    return false;
}

void Driver::Perform(const std::function<void()>& action) {
    ActOnUserInterface(action);
}

void Driver::EndRun() {
    if (!IsRunning()) {
        return;
    }
    ReportDriverFailure("the program is still running at the end of the test; on screen:\n" +
                        Screen());
    for (int attempt = 0; attempt < kCloseAttempts && IsRunning(); ++attempt) {
        if (!ActOnUserInterface(CloseTopmost)) {
            return;
        }
    }
}

}  // namespace kitforge
