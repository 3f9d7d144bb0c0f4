#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace kitforge {

// How the driver's test thread reaches the user-interface thread; each backend's driver
// defines these. Every wait is bounded.

// How long the test thread waits for the user interface unless told otherwise.
inline constexpr std::chrono::milliseconds kAnswerTimeout{10000};

// Runs the function on the user-interface thread and waits for it; false, with a failure, on a
// time-out. The function may still run after a time-out, so it must own what it touches.
bool RunOnUserInterface(const std::function<void()>& function,
                        std::chrono::milliseconds timeout = kAnswerTimeout);

// Runs the action on the user-interface thread, then waits until the program waits for the
// user again: the action has returned, or it opened a nested modal run that now waits. Work
// the action queued (keys, clicks, commands) has been handled before that, and every shown
// dialog has painted. False, with a failure, on a time-out.
bool ActOnUserInterface(const std::function<void()>& action);

// The question's answer, or nothing after a time-out. The answer lives in state that the task
// shares: a task that runs after the wait gave up writes there, never into this frame.
template <class T>
std::optional<T> AskUserInterface(const std::function<T()>& question,
                                  std::chrono::milliseconds timeout = kAnswerTimeout) {
    const auto answer = std::make_shared<std::optional<T>>();
    if (!RunOnUserInterface([answer, question] { *answer = question(); }, timeout)) {
        return std::nullopt;
    }
    return std::move(*answer);
}

}  // namespace kitforge
