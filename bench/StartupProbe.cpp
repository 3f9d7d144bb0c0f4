// The real program's start-up, ended as soon as its first page has been shown and painted:
// the same steps as the program's own run, with one zero-time timer posted before it that
// watches the first page and then presses its Cancel button. Exits with 1 when the page was
// never painted.

#include "app/CWizardApp.h"
#include "bench/FirstPaintWatch.h"
#include "platform/Notify.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtToolkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace kitforge {
namespace {

constexpr int kTimeLimitMilliseconds = 10000;

QtDialogWindow* FirstPageWindow(const Application& application) {
    const Dialog* page = application.MainWindow();
    for (QtDialogWindow* window : QtDialogWindow::All()) {
        if (&window->OwnerDialog() == page) {
            return window;
        }
    }
    return nullptr;
}

// Clicks the first page's Cancel button, as the user would; the wizard then ends its run.
void PressCancel(const Application& application) {
    QtDialogWindow* window = FirstPageWindow(application);
    const QtControl* cancel = window != nullptr ? window->FindControl(kIdCancel) : nullptr;
    auto* button = cancel != nullptr ? qobject_cast<QAbstractButton*>(cancel->Widget()) : nullptr;
    if (button == nullptr) {
        // Without the page there is nothing to end the run through; the start has failed.
        std::_Exit(1);
    }
    button->click();
}

int Run(CWizardApp& application, int argc, char** argv) {
    QtToolkit toolkit(argc, argv);
    FirstPaintWatch watch([&application] { PressCancel(application); }, kTimeLimitMilliseconds);
    QTimer::singleShot(0, &watch, [&] {
        QtDialogWindow* window = FirstPageWindow(application);
        watch.Watch(window != nullptr ? window->Widget() : nullptr);
    });
    application.Run(QtToolkit::ProgramFile(argv[0]).string());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return watch.Painted() ? 0 : 1;
}

}  // namespace
}  // namespace kitforge

int main(int argc, char** argv) {
    static kitforge::CWizardApp application;
    return kitforge::Run(application, argc, argv);
}
