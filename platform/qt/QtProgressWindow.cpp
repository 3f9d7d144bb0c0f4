#include "platform/qt/QtProgressWindow.h"

#include "platform/Dialog.h"
#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtText.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <thread>

namespace kitforge {
namespace {

constexpr int kBarSteps = 100;
// How often the window paints while work runs: often enough for the bar to move smoothly,
// rarely enough that painting costs a copy nothing worth measuring.
constexpr int kPaintIntervalMs = 30;

QPointer<QtProgressWindow>& OpenWindow() {
    static QPointer<QtProgressWindow> window;
    return window;
}

// Set by tests only; the program never holds its work. Read by the work's thread.
std::atomic<bool>& HoldRequested() {
    static std::atomic<bool> hold = false;
    return hold;
}

void KeepPainting() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QWidget* WidgetOf(const Dialog& owner) {
    for (QtDialogWindow* window : QtDialogWindow::All()) {
        if (&window->OwnerDialog() == &owner) {
            return window->Widget();
        }
    }
    QtDialogWindow* topmost = QtDialogWindow::TopmostVisible();
    return topmost != nullptr ? topmost->Widget() : nullptr;
}

}  // namespace

QtProgressWindow::QtProgressWindow(QWidget* owner, std::string_view title)
    : QDialog(owner),
      file_(new QLabel(this)),
      bar_(new QProgressBar(this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(ToQString(title));
    setWindowModality(Qt::ApplicationModal);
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

QtProgressWindow::~QtProgressWindow() {
    if (OpenWindow() == this) {
        OpenWindow() = nullptr;
    }
}

// The window paints once the work lets this thread run: in RunWork at once, beside the work.
void QtProgressWindow::Show() {
    OpenWindow() = this;
    show();
    sincePainted_.start();
}

void QtProgressWindow::Hide() {
    hide();
}

bool QtProgressWindow::OnWorkThread() const {
    return QThread::currentThread() != thread();
}

// The widgets take the reports only when they are to paint: a label or bar changed at every
// report would lay out or repaint at once each time, many times between two paints.
void QtProgressWindow::SetFileName(std::string_view name) {
    {
        const std::lock_guard lock(mutex_);
        fileName_ = name;
    }
    fileChanged_ = true;
    // A held window stands still for the user to read, so what it is told shows at once.
    if (!OnWorkThread() && Held()) {
        ShowReports();
    }
}

void QtProgressWindow::SetFraction(double fraction) {
    {
        const std::lock_guard lock(mutex_);
        steps_ = static_cast<int>(fraction * kBarSteps);
    }
    if (!OnWorkThread() && Held()) {
        ShowReports();
    }
}

void QtProgressWindow::Pump() {
    if (!OnWorkThread()) {
        PaintWhenDue();
    }
    if (fileChanged_) {
        fileChanged_ = false;
        WaitWhileHeld();
    }
}

void QtProgressWindow::PaintWhenDue() {
    if (sincePainted_.elapsed() >= kPaintIntervalMs) {
        ShowReports();
        KeepPainting();
        sincePainted_.restart();
    }
}

void QtProgressWindow::ShowReports() {
    QString name;
    int steps = 0;
    {
        const std::lock_guard lock(mutex_);
        name = ToQString(fileName_);
        steps = steps_;
    }
    if (file_->text() != name) {
        file_->setText(name);
    }
    // The bar repaints at once on a new value; this way it paints with the label instead.
    bar_->setUpdatesEnabled(false);
    bar_->setValue(steps);
    bar_->setUpdatesEnabled(true);
}

void QtProgressWindow::EndWork() {
    HoldRequested() = false;
    // A warning about the last file may follow, over this window.
    ShowReports();
}

// The toolkit coalesces what the widgets are given between two paints; the work reaches this
// thread only through the reports and the quit at its end. The work starts first, as showing
// waits for the window system; the window is modal before this thread takes any input.
void QtProgressWindow::RunWork(const std::function<void()>& work,
                               const std::function<void()>& beside) {
    QEventLoop loop;
    std::thread worker([&work, &loop] {
        work();
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    Show();
    QTimer painter;
    painter.setInterval(kPaintIntervalMs);
    connect(&painter, &QTimer::timeout, this, [this] { ShowReports(); });
    painter.start();
    if (beside) {
        beside();
    }
    loop.exec();
    worker.join();
}

std::string QtProgressWindow::Title() const {
    return ToStdString(windowTitle());
}

std::string QtProgressWindow::FileName() const {
    const std::lock_guard lock(mutex_);
    return fileName_;
}

int QtProgressWindow::Percent() const {
    const std::lock_guard lock(mutex_);
    return steps_ * 100 / kBarSteps;
}

QtProgressWindow* QtProgressWindow::Open() {
    QtProgressWindow* window = OpenWindow().data();
    return window != nullptr && window->isVisible() ? window : nullptr;
}

void QtProgressWindow::HoldAtNextFile() {
    HoldRequested() = true;
}

void QtProgressWindow::WaitWhileHeld() {
    if (!HoldRequested().exchange(false)) {
        return;
    }
    if (OnWorkThread()) {
        HoldWorkThread();
    } else {
        HoldHere();
    }
}

void QtProgressWindow::HoldHere() {
    ShowReports();
    QEventLoop loop;
    holdLoop_ = &loop;
    held_ = true;
    loop.exec();
    held_ = false;
    holdLoop_ = nullptr;
}

// The window shows the held file at once; the user-interface thread goes on meanwhile.
void QtProgressWindow::HoldWorkThread() {
    std::unique_lock lock(mutex_);
    resume_ = false;
    held_ = true;
    QMetaObject::invokeMethod(
        this, [this] { ShowReports(); }, Qt::QueuedConnection);
    resumed_.wait(lock, [this] { return resume_ || cancelRequested_; });
    held_ = false;
}

void QtProgressWindow::Resume() {
    if (holdLoop_ != nullptr) {
        holdLoop_->quit();
    }
    {
        const std::lock_guard lock(mutex_);
        resume_ = true;
        // At once, not once the work's thread wakes: whoever looks next finds the work going on.
        held_ = false;
    }
    resumed_.notify_all();
}

void QtProgressWindow::reject() {
    // The work stops at its next check; closing the window now would leave it running unseen.
    cancelRequested_ = true;
    cancel_->setEnabled(false);
    Resume();
}

void QtProgressWindow::closeEvent(QCloseEvent* event) {
    reject();
    event->ignore();
}

std::unique_ptr<ProgressWindow> CreateProgressWindow(Dialog& owner, std::string_view title) {
    return std::make_unique<QtProgressWindow>(WidgetOf(owner), title);
}

}  // namespace kitforge
