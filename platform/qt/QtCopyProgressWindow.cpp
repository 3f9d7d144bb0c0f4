/*
 * Runs a folder copy on the calling thread behind a progress window. CopyFolderFiles shows the
 * window, and RunCopy reads the plan and hands the window to the copier as its progress receiver.
 * The reports update the label and the bar and, through PaintWhenDue, let waiting events in; a
 * Cancel handled there sets the flag that CancelRequested returns. Start has to come before any
 * report, since it starts the timer that PaintWhenDue reads. The open window and the hold request
 * are static and so shared by all windows of this class.
 */
#include "platform/qt/QtCopyProgressWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "installer_files/CopyPlan.h"
#include "installer_files/CopyResult.h"
#include "installer_files/FileCopier.h"
#include "platform/Dialog.h"
#include "platform/FileOperation.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtText.h"

namespace kitforge {
namespace {

constexpr int kBarSteps = 100;
// How often the copy lets the window paint and take a Cancel: often enough to look live,
// rarely enough that painting 500 file names costs the copy nothing worth measuring.
constexpr qint64 kPaintIntervalMs = 30;

// The QPointer turns null by itself when the window it names is destroyed.
QPointer<QtCopyProgressWindow>& OpenWindow() {
    static QPointer<QtCopyProgressWindow> window;
    return window;
}

// Set by tests only; the program never holds a copy.
bool& HoldRequested() {
    static bool hold = false;
    return hold;
}

void KeepPainting() {
    // AllEvents includes user input, so a click on Cancel is handled inside this call, in the
    // middle of a report.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// An owner without a live window falls back to the topmost visible dialog. If there is none
// either, the progress window has no parent.
QWidget* WidgetOf(const Dialog& owner) {
    for (QtDialogWindow* window : QtDialogWindow::All()) {
        if (&window->OwnerDialog() == &owner) {
            return window->Widget();
        }
    }
    QtDialogWindow* topmost = QtDialogWindow::TopmostVisible();
    return topmost != nullptr ? topmost->Widget() : nullptr;
}

// The plan is read in full before a copier exists, so a source that can't be read ends the run
// before any file is copied.
CopyResult RunCopy(CopyProgress& progress, const std::string& sourceFolder,
                   const std::string& outputFolder) {
    CopyPlan plan;
    if (CopyResult read = plan.Read(sourceFolder); !read.Succeeded()) {
        return read;
    }
    FileCopier copier(progress);
    return copier.Run(plan, outputFolder);
}

int ResultCode(CopyStatus status) {
    switch (status) {
        case CopyStatus::Succeeded:
            return kCopyCompleted;
        case CopyStatus::Cancelled:
            return kCopyCancelled;
        case CopyStatus::Failed:
            break;
    }
    return kCopyFailed;
}

}  // namespace

QtCopyProgressWindow::QtCopyProgressWindow(QWidget* owner, std::string_view title)
    : QDialog(owner),
      file_(new QLabel(this)),
      bar_(new QProgressBar(this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(ToQString(title));
    setWindowModality(Qt::ApplicationModal);
    // Plain text keeps a file name that looks like markup, such as one with <b> in it, from being
    // rendered as rich text.
    file_->setTextFormat(Qt::PlainText);
    bar_->setRange(0, kBarSteps);
    bar_->setValue(0);
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(file_);
    layout->addWidget(bar_);
    layout->addLayout(buttons);
    resize(380, sizeHint().height());
}

QtCopyProgressWindow::~QtCopyProgressWindow() {
    // Only the registered window clears the entry, so destroying another one leaves it in place.
    if (OpenWindow() == this) {
        OpenWindow() = nullptr;
    }
}

void QtCopyProgressWindow::Start() {
    // Registered before events are processed, so that code run by those events already finds the
    // window through Open.
    OpenWindow() = this;
    show();
    KeepPainting();
    sincePainted_.start();
}

void QtCopyProgressWindow::PaintWhenDue() {
    if (sincePainted_.elapsed() >= kPaintIntervalMs) {
        KeepPainting();
        // Restarted after painting, so the time spent on events doesn't count towards the next
        // interval. With reports 10, 20 and 31 ms after the last painting, only the third paints.
        sincePainted_.restart();
    }
}

void QtCopyProgressWindow::FileStarted(const std::string& name, std::uint64_t bytesDone,
                                       std::uint64_t bytesTotal) {
    file_->setText(ToQString(name));
    ShowBytes(bytesDone, bytesTotal);
    PaintWhenDue();
    // Last, so that a held window already shows the file's name and the bar's position.
    WaitWhileHeld();
}

void QtCopyProgressWindow::BytesCopied(std::uint64_t bytesDone, std::uint64_t bytesTotal) {
    ShowBytes(bytesDone, bytesTotal);
    PaintWhenDue();
}

bool QtCopyProgressWindow::CancelRequested() {
    // Events are handled before the flag is read, so a Cancel taken in this call already counts
    // for its answer.
    PaintWhenDue();
    return cancelRequested_;
}

void QtCopyProgressWindow::ShowBytes(std::uint64_t bytesDone, std::uint64_t bytesTotal) {
    // A copy of empty files only has no bytes to count; its bar stays at the start.
    if (bytesTotal == 0) {
        return;
    }
    const double share = static_cast<double>(bytesDone) / static_cast<double>(bytesTotal);
    // The cast rounds down: 2 of 3 bytes show as 66.
    bar_->setValue(static_cast<int>(share * kBarSteps));
}

std::string QtCopyProgressWindow::Title() const {
    return ToStdString(windowTitle());
}

std::string QtCopyProgressWindow::FileName() const {
    return ToStdString(file_->text());
}

int QtCopyProgressWindow::Percent() const {
    return bar_->value() * 100 / kBarSteps;
}

QtCopyProgressWindow* QtCopyProgressWindow::Open() {
    return OpenWindow().data();
}

void QtCopyProgressWindow::HoldNextCopy() {
    HoldRequested() = true;
}

void QtCopyProgressWindow::WaitWhileHeld() {
    if (!HoldRequested()) {
        return;
    }
    // Cleared before waiting, so one request holds a single file and the following ones pass
    // straight through.
    HoldRequested() = false;
    QEventLoop loop;
    holdLoop_ = &loop;
    loop.exec();
    // The loop lives on this stack frame, so the pointer is reset before it goes; Held and Resume
    // rely on it.
    holdLoop_ = nullptr;
}

void QtCopyProgressWindow::Resume() {
    if (holdLoop_ != nullptr) {
        holdLoop_->quit();
    }
}

// Replaces QDialog's version, which would hide the window. The button, Esc and the close box all
// end up here, and a second call changes nothing more.
void QtCopyProgressWindow::reject() {
    // The copy stops at its next report; closing the window now would leave it running unseen.
    cancelRequested_ = true;
    cancel_->setEnabled(false);
    // A held copy has to leave its wait before it can see the request.
    Resume();
}

void QtCopyProgressWindow::closeEvent(QCloseEvent* event) {
    reject();
    event->ignore();
}

int CopyFolderFiles(Dialog& owner, const std::string& sourceFolder, const std::string& outputFolder,
                    std::string_view progressTitle) {
    QtCopyProgressWindow window(WidgetOf(owner), progressTitle);
    window.Start();
    const CopyResult result = RunCopy(window, sourceFolder, outputFolder);
    // A hold is for one copy, also when this one failed before its first file.
    HoldRequested() = false;
    // A cancelled copy gets no message; only its result code tells the caller.
    if (result.Status() == CopyStatus::Failed) {
        // Shown while the progress window still names the file that failed.
        ShowWarning(result.Message());
    }
    window.hide();
    return ResultCode(result.Status());
}

}  // namespace kitforge
