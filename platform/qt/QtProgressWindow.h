#pragma once

#include "platform/ProgressWindow.h"

#include <QDialog>
#include <QElapsedTimer>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

class QCloseEvent;
class QEventLoop;
class QLabel;
class QProgressBar;
class QPushButton;

namespace kitforge {

// The progress window on Qt Widgets: a plain-text label for the file, a bar of 100 steps and a
// Cancel button under them, application modal.
//
// RunWork runs the work on a thread of its own while the user-interface thread paints the
// window at a low fixed rate from what the work reported last; the reports themselves only
// store the latest name and share. Work that calls Pump on the user-interface thread instead
// gets the window painted from there whenever a paint is due.
class QtProgressWindow final : public QDialog, public ProgressWindow {
public:
    QtProgressWindow(QWidget* owner, std::string_view title);
    ~QtProgressWindow() override;
    QtProgressWindow(const QtProgressWindow&) = delete;
    QtProgressWindow& operator=(const QtProgressWindow&) = delete;

    void Show() override;
    void Hide() override;
    void SetFileName(std::string_view name) override;
    void SetFraction(double fraction) override;
    void Pump() override;
    bool CancelRequested() const override { return cancelRequested_; }
    void EndWork() override;
    void RunWork(const std::function<void()>& work, const std::function<void()>& beside) override;

    std::string Title() const;
    // What the work reported last: the window shows it at its next paint, and at once when
    // held or when the work is over.
    std::string FileName() const;
    int Percent() const;
    QPushButton* CancelButton() const { return cancel_; }

    // The window shown now, or null: a hidden one is done with, also before it is destroyed.
    static QtProgressWindow* Open();

    // For tests: the next file a window shows stops its work there, as on a very slow medium,
    // until Resume or Cancel lets it go on; the program waits for the user meanwhile. A hold
    // that no file reached ends at the next EndWork.
    static void HoldAtNextFile();
    bool Held() const { return held_; }
    void Resume();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool OnWorkThread() const;
    void PaintWhenDue();
    void ShowReports();
    void WaitWhileHeld();
    void HoldHere();
    void HoldWorkThread();

    QLabel* file_;
    QProgressBar* bar_;
    QPushButton* cancel_;
    // Guards the reports, which the work's thread writes and this thread shows, and resume_.
    mutable std::mutex mutex_;
    std::condition_variable resumed_;
    std::string fileName_;
    int steps_ = 0;
    bool resume_ = false;
    std::atomic<bool> cancelRequested_ = false;
    std::atomic<bool> held_ = false;
    // Set by a new file name until the pump after it, where a hold takes effect; only the
    // thread of the work touches it.
    bool fileChanged_ = false;
    QElapsedTimer sincePainted_;
    QEventLoop* holdLoop_ = nullptr;
};

}  // namespace kitforge
