#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kitforge {

// How the driver's test thread reaches the user-interface thread. Every wait is bounded.

void ReportDriverFailure(const std::string& message);

// Runs the function on the user-interface thread and waits for it; false on a time-out.
bool RunOnUserInterface(const std::function<void()>& function);

// Runs the action on the user-interface thread, then waits until the program waits for the
// user again: the action has returned, or it opened a nested modal run that now waits.
// Work the action queued runs before that, and every shown dialog has painted.
bool ActOnUserInterface(const std::function<void()>& action);

template <class T>
std::optional<T> AskUserInterface(const std::function<T()>& question) {
    std::optional<T> answer;
    if (!RunOnUserInterface([&] { answer = question(); })) {
        return std::nullopt;
    }
    return answer;
}

}  // namespace kitforge
