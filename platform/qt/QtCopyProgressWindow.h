#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <cstdint>
#include <string>
#include <string_view>

#include "installer_files/CopyProgress.h"

class QCloseEvent;
class QEventLoop;
class QLabel;
class QProgressBar;
class QPushButton;

namespace kitforge {

// The progress window of a folder copy: the name of the file being copied, a bar for the bytes
// of the whole copy, and a Cancel button. It is the copy's CopyProgress: every report updates
// the window and processes pending events, so the program keeps painting and Cancel works
// while the copy runs on the same thread. Cancel, Esc and the close box only ask the copy to
// stop; the window stays until its owner closes it. It is application modal, so no page takes
// input while the copy runs.
class QtCopyProgressWindow final : public QDialog, public CopyProgress {
public:
    QtCopyProgressWindow(QWidget* owner, std::string_view title);
    ~QtCopyProgressWindow() override;
    QtCopyProgressWindow(const QtCopyProgressWindow&) = delete;
    QtCopyProgressWindow& operator=(const QtCopyProgressWindow&) = delete;

    // Shows the window and lets it paint before the copy starts.
    void Start();

    void FileStarted(const std::string& name, std::uint64_t bytesDone,
                     std::uint64_t bytesTotal) override;
    void BytesCopied(std::uint64_t bytesDone, std::uint64_t bytesTotal) override;
    bool CancelRequested() override;

    std::string Title() const;
    std::string FileName() const;
    int Percent() const;
    QPushButton* CancelButton() const { return cancel_; }

    // The window of the copy that runs now, or null.
    static QtCopyProgressWindow* Open();

    // For tests: the next copy stops at its first file, showing it, as on a very slow medium,
    // until Resume or Cancel lets it go on; it waits for the user meanwhile.
    static void HoldNextCopy();
    bool Held() const { return holdLoop_ != nullptr; }
    void Resume();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowBytes(std::uint64_t bytesDone, std::uint64_t bytesTotal);
    void PaintWhenDue();
    void WaitWhileHeld();

    QLabel* file_;
    QProgressBar* bar_;
    QPushButton* cancel_;
    bool cancelRequested_ = false;
    QElapsedTimer sincePainted_;
    QEventLoop* holdLoop_ = nullptr;
};

}  // namespace kitforge
