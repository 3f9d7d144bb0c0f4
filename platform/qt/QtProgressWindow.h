#pragma once

#include "platform/ProgressReports.h"
#include "platform/ProgressWindow.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>
#include <string>
#include <string_view>

class QCloseEvent;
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
    void SetFileName(std::string_view name) override { reports_.SetFileName(name); }
    void SetFraction(double fraction) override { reports_.SetFraction(fraction); }
    void Pump() override;
    bool CancelRequested() const override { return reports_.CancelRequested(); }
    void EndWork() override;
    void RunWork(const std::function<void()>& work, const std::function<void()>& beside) override;

    std::string Title() const;
    // What the work reported last, its hold and its Resume.
    ProgressReports& Reports() { return reports_; }
    const ProgressReports& Reports() const { return reports_; }
    QPushButton* CancelButton() const { return cancel_; }

    // The window shown now, or null: a hidden one is done with, also before it is destroyed.
    static QtProgressWindow* Open();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool OnWorkThread() const;
    void PaintWhenDue();
    void ShowReports();
    void WaitWhileHeld();

    QLabel* file_;
    QProgressBar* bar_;
    QPushButton* cancel_;
    ProgressReports reports_;
    QElapsedTimer sincePainted_;
};

}  // namespace kitforge
