#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace kitforge {

// What the work reports to a progress window, kept for the window to show, and the requests
// that reach the work from the window: its Cancel, and the test driver's hold. The work's
// thread writes the reports while the user-interface thread shows them; they only store the
// latest name and share, so the work never waits for a window. The window owns this object
// and lends it the toolkit's parts as callbacks: which thread calls, how the window shows the
// reports, and for a hold its loop and a way to show from the work's thread.
//
// For tests, HoldAtNextFile stops the work at the next file a window shows, as on a very slow
// medium, until Resume or a cancel lets it go on; the program waits for the user meanwhile.
// A hold that no file reached ends at the next EndHoldRequest.
class ProgressReports {
public:
    // The steps of the window's bar.
    static constexpr int kBarSteps = 100;

    struct Report {
        std::string fileName;
        int steps = 0;
    };

    // onWorkThread tells whether the calling thread is not the window's; show shows the
    // reports on the window's thread.
    ProgressReports(std::function<bool()> onWorkThread, std::function<void()> show);

    // Both keep the report for the window's next paint, or show it at once while the window's
    // own thread is held, as a held window stands still for the user to read. A new name also
    // marks where the next TakeHold may stop the work.
    void SetFileName(std::string_view name);
    // fraction from 0 to 1; beyond that it counts as 0 or 1.
    void SetFraction(double fraction);

    Report Latest() const;
    // What the work reported last: the window shows it at its next paint, and at once when
    // held or when the work is over.
    std::string FileName() const;
    int Percent() const;

    // On the thread that runs the work, at each pump: true once after a new file name when a
    // test asked for a hold there, which then counts as taken; false otherwise, and always when
    // no name came since the last call.
    bool TakeHold();
    // Holds the work's thread until Resume or a cancel; showLater, called under the reports'
    // lock, asks the user-interface thread to show the held report.
    void HoldWorkThread(const std::function<void()>& showLater);
    // Holds the user-interface thread in runLoop, a loop of the toolkit's, until Resume calls
    // endLoop to end it.
    void HoldHere(const std::function<void()>& runLoop, const std::function<void()>& endLoop);
    bool Held() const { return held_; }
    // Ends a hold of either thread; one that is not held goes on as it was.
    void Resume();

    // The work stops at its next check; the window calls Resume after it so that held work
    // goes on to find it.
    void RequestCancel() { cancelRequested_ = true; }
    bool CancelRequested() const { return cancelRequested_; }

    static void HoldAtNextFile();
    // At the end of a piece of work: a hold that it never reached stops no later work.
    static void EndHoldRequest();

private:
    void ShowWhenHeld() const;

    std::function<bool()> onWorkThread_;
    std::function<void()> show_;
    // Guards the reports, which the work's thread writes and the user-interface thread shows,
    // and resume_.
    mutable std::mutex mutex_;
    std::condition_variable resumed_;
    std::string fileName_;
    int steps_ = 0;
    bool resume_ = false;
    std::atomic<bool> cancelRequested_ = false;
    std::atomic<bool> held_ = false;
    // Set by a new file name until the TakeHold after it; only the thread that runs the work
    // touches it.
    bool fileChanged_ = false;
    // While the user-interface thread is held, what ends its loop.
    const std::function<void()>* endHoldLoop_ = nullptr;
};

}  // namespace kitforge
