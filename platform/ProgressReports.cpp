#include "platform/ProgressReports.h"

#include <algorithm>
#include <utility>

namespace kitforge {
namespace {

// Set by tests only; the program never holds its work. Read by the work's thread.
std::atomic<bool>& HoldRequested() {
    static std::atomic<bool> hold = false;
    return hold;
}

}  // namespace

ProgressReports::ProgressReports(std::function<bool()> onWorkThread, std::function<void()> show)
    : onWorkThread_(std::move(onWorkThread)), show_(std::move(show)) {}

// The window takes the reports only when it paints: its controls set at every report would
// lay out, repaint or cost a sent message each time, many times between two paints.
void ProgressReports::SetFileName(std::string_view name) {
    {
        const std::lock_guard lock(mutex_);
        fileName_ = name;
    }
    fileChanged_ = true;
    ShowWhenHeld();
}

void ProgressReports::SetFraction(double fraction) {
    {
        const std::lock_guard lock(mutex_);
        steps_ = static_cast<int>(std::clamp(fraction, 0.0, 1.0) * kBarSteps);
    }
    ShowWhenHeld();
}

// The hold first: it is a load, and the thread is asked only of a held window.
void ProgressReports::ShowWhenHeld() const {
    if (held_ && !onWorkThread_()) {
        show_();
    }
}

ProgressReports::Report ProgressReports::Latest() const {
    const std::lock_guard lock(mutex_);
    return Report{fileName_, steps_};
}

std::string ProgressReports::FileName() const {
    const std::lock_guard lock(mutex_);
    return fileName_;
}

int ProgressReports::Percent() const {
    const std::lock_guard lock(mutex_);
    return steps_ * 100 / kBarSteps;
}

bool ProgressReports::TakeHold() {
    if (!fileChanged_) {
        return false;
    }
    fileChanged_ = false;
    return HoldRequested().exchange(false);
}

void ProgressReports::HoldWorkThread(const std::function<void()>& showLater) {
    std::unique_lock lock(mutex_);
    resume_ = false;
    held_ = true;
    showLater();
    resumed_.wait(lock, [this] { return resume_ || cancelRequested_; });
    held_ = false;
}

void ProgressReports::HoldHere(const std::function<void()>& runLoop,
                               const std::function<void()>& endLoop) {
    endHoldLoop_ = &endLoop;
    held_ = true;
    runLoop();
    held_ = false;
    endHoldLoop_ = nullptr;
}

void ProgressReports::Resume() {
    if (endHoldLoop_ != nullptr) {
        (*endHoldLoop_)();
    }
    {
        const std::lock_guard lock(mutex_);
        resume_ = true;
        // At once, not once the work's thread wakes: whoever looks next finds the work going on.
        held_ = false;
    }
    resumed_.notify_all();
}

void ProgressReports::HoldAtNextFile() {
    HoldRequested() = true;
}

void ProgressReports::EndHoldRequest() {
    HoldRequested() = false;
}

}  // namespace kitforge
