#include "platform/qt/QtProgressWindow.h"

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
#include <memory>

#include "platform/Dialog.h"
#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtText.h"

namespace kitforge {
namespace {

constexpr int kBarSteps = 100;
// How often the work lets the window paint and take a Cancel: often enough to look live,
// rarely enough that painting 500 file names costs a copy nothing worth measuring.
constexpr qint64 kPaintIntervalMs = 30;

QPointer<QtProgressWindow>& OpenWindow() {
    static QPointer<QtProgressWindow> window;
    return window;
}

// Set by tests only; the program never holds its work.
bool& HoldRequested() {
    static bool hold = false;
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

void QtProgressWindow::Show() {
    OpenWindow() = this;
    show();
    KeepPainting();
    sincePainted_.start();
}

void QtProgressWindow::Hide() {
    hide();
}

// The widgets take the reports only when they are to paint: a label or bar changed at every
// report would lay out or repaint at once each time, many times between two paints.
void QtProgressWindow::SetFileName(std::string_view name) {
    fileName_ = name;
    fileChanged_ = true;
    ShowIfHeld();
}

void QtProgressWindow::SetFraction(double fraction) {
    steps_ = static_cast<int>(fraction * kBarSteps);
    ShowIfHeld();
}

void QtProgressWindow::Pump() {
    PaintWhenDue();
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
    if (file_->text() != ToQString(fileName_)) {
        file_->setText(ToQString(fileName_));
    }
    bar_->setValue(steps_);
}

// A held window stands still for the user to read, so what it is told shows at once.
void QtProgressWindow::ShowIfHeld() {
    if (Held()) {
        ShowReports();
    }
}

void QtProgressWindow::EndWork() {
    HoldRequested() = false;
    // A warning about the last file may follow, over this window.
    ShowReports();
}

std::string QtProgressWindow::Title() const {
    return ToStdString(windowTitle());
}

std::string QtProgressWindow::FileName() const {
    return fileName_;
}

int QtProgressWindow::Percent() const {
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
    if (!HoldRequested()) {
        return;
    }
    HoldRequested() = false;
    ShowReports();
    QEventLoop loop;
    holdLoop_ = &loop;
    loop.exec();
    holdLoop_ = nullptr;
}

void QtProgressWindow::Resume() {
    if (holdLoop_ != nullptr) {
        holdLoop_->quit();
    }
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
