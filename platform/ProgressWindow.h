#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace kitforge {

class Dialog;

// The window of a long piece of work: the name of the file being worked on, a bar for the share
// of the work done, and a Cancel button. It is modal over the whole application while shown, so
// no dialog takes input meanwhile.
//
// The work runs through RunWork and calls Pump between its steps; a backend keeps the program
// painted and lets the window take a Cancel either beside the work or in those pumps. Cancel,
// Esc and the close box only ask for the work to stop: the button goes grey and CancelRequested
// turns true, but the window stays until its owner hides it, so it never vanishes while the
// work is still winding down.
class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;

    // Shows the window; it paints as soon as the work lets the user interface run.
    virtual void Show() = 0;
    virtual void Hide() = 0;

    virtual void SetFileName(std::string_view name) = 0;
    // From 0 (nothing done) to 1 (all done).
    virtual void SetFraction(double fraction) = 0;

    // On the user-interface thread, processes pending events when the last pump that did is
    // some tens of milliseconds ago: often enough to look live, rarely enough that pumping at
    // every step costs the work nothing worth measuring. A hold the test driver placed
    // (Driver::HoldNextCopy) stops the first pump after a new file name until the driver
    // resumes or the user cancels.
    virtual void Pump() = 0;
    virtual bool CancelRequested() const = 0;

    // The work is over, whatever its outcome; the window keeps showing its last file until
    // Hide. A driver's hold that this work never reached ends here and stops no later work.
    virtual void EndWork() = 0;

    // Shows the window, runs work and returns once it has returned. A backend may run it on a
    // thread of its own while this thread shows the window and keeps it painted and answering;
    // the work then starts before the window appears, and the calls above, Show, Hide and
    // EndWork aside, come from that thread. Here it runs on the calling thread, after Show.
    // beside, which may be empty, runs once on the calling thread while the window is shown:
    // beside the work where the work has a thread of its own, after it here.
    virtual void RunWork(const std::function<void()>& work, const std::function<void()>& beside) {
        Show();
        work();
        if (beside) {
            beside();
        }
    }
};

// Makes the window, hidden, for work that owner started.
std::unique_ptr<ProgressWindow> CreateProgressWindow(Dialog& owner, std::string_view title);

}  // namespace kitforge
