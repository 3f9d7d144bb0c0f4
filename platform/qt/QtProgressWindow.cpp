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

// How often the window paints while work runs: often enough for the bar to move smoothly,
// rarely enough that painting costs a copy nothing worth measuring.
constexpr int kPaintIntervalMs = 30;

QPointer<QtProgressWindow>& OpenWindow() {
    static QPointer<QtProgressWindow> window;
    return window;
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
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)),
      reports_([this] { return OnWorkThread(); }, [this] { ShowReports(); }) {
    setWindowTitle(ToQString(title));
    setWindowModality(Qt::ApplicationModal);
    file_->setTextFormat(Qt::PlainText);
    bar_->setRange(0, ProgressReports::kBarSteps);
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

void QtProgressWindow::Pump() {
    if (!OnWorkThread()) {
        PaintWhenDue();
    }
    if (reports_.TakeHold()) {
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
    const ProgressReports::Report report = reports_.Latest();
    const QString name = ToQString(report.fileName);
    if (file_->text() != name) {
        file_->setText(name);
    }
    // The bar repaints at once on a new value; this way it paints with the label instead.
    bar_->setUpdatesEnabled(false);
    bar_->setValue(report.steps);
    bar_->setUpdatesEnabled(true);
}

void QtProgressWindow::EndWork() {
    ProgressReports::EndHoldRequest();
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

QtProgressWindow* QtProgressWindow::Open() {
    QtProgressWindow* window = OpenWindow().data();
    return window != nullptr && window->isVisible() ? window : nullptr;
}

// The window shows the held file at once; on the work's thread a hold leaves this thread going
// on meanwhile.
void QtProgressWindow::WaitWhileHeld() {
    if (OnWorkThread()) {
        reports_.HoldWorkThread([this] {
            QMetaObject::invokeMethod(
                this, [this] { ShowReports(); }, Qt::QueuedConnection);
        });
        return;
    }
    ShowReports();
    QEventLoop loop;
    reports_.HoldHere([&loop] { loop.exec(); }, [&loop] { loop.quit(); });
}

void QtProgressWindow::reject() {
    // The work stops at its next check; closing the window now would leave it running unseen.
    reports_.RequestCancel();
    cancel_->setEnabled(false);
    reports_.Resume();
}

void QtProgressWindow::closeEvent(QCloseEvent* event) {
    reject();
    event->ignore();
}

std::unique_ptr<ProgressWindow> CreateProgressWindow(Dialog& owner, std::string_view title) {
    return std::make_unique<QtProgressWindow>(WidgetOf(owner), title);
}

}  // namespace kitforge
