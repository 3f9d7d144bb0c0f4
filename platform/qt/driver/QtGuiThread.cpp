#include "platform/Driver.h"
#include "platform/DriverFailure.h"
#include "platform/UserInterfaceThread.h"
#include "platform/qt/QtBusyWait.h"
#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtProgressWindow.h"
#include "platform/qt/QtToolkit.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace kitforge {
namespace {

// Rounds of the settle marker: each lets the work queued in the round before run first.
constexpr int kSettleRounds = 4;

void Post(std::function<void()> function) {
    QMetaObject::invokeMethod(qApp, std::move(function), Qt::QueuedConnection);
}

bool Wait(std::future<void>& done, std::chrono::milliseconds timeout, const char* what) {
    if (done.wait_for(timeout) == std::future_status::ready) {
        return true;
    }
    ReportDriverFailure("the user interface did not answer within " + DurationText(timeout) +
                        " while " + what);
    return false;
}

void RepaintShownDialogs() {
    for (QtDialogWindow* window : QtDialogWindow::All()) {
        if (window->IsVisible()) {
            window->Widget()->repaint();
        }
    }
}

// A copy that runs lets events through between its chunks; the program waits for the user
// again only once it has ended, is held at its first file, or reports an error in a box.
bool CopyRunning() {
    const QtProgressWindow* copy = QtProgressWindow::Open();
    return copy != nullptr && !copy->Reports().Held() && QApplication::activeModalWidget() == copy;
}

void PostSettleMarker(const std::shared_ptr<std::promise<void>>& done, int rounds) {
    Post([done, rounds] {
        if (CopyRunning() || InBusyWait()) {
            PostSettleMarker(done, rounds);
            return;
        }
        if (rounds > 0) {
            PostSettleMarker(done, rounds - 1);
            return;
        }
        RepaintShownDialogs();
        done->set_value();
    });
}

}  // namespace

bool RunOnUserInterface(const std::function<void()>& function, std::chrono::milliseconds timeout) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    Post([done, function] {
        function();
        done->set_value();
    });
    return Wait(finished, timeout, "reading the screen");
}

bool ActOnUserInterface(const std::function<void()>& action) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> settled = done->get_future();
    Post(action);
    PostSettleMarker(done, kSettleRounds);
    return Wait(settled, kAnswerTimeout, "acting");
}

int Driver::RunWithUserInterface(int argc, char** argv, const std::function<int()>& tests) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The toolkit wants a private runtime folder, and warns at every start without one.
    std::optional<QTemporaryDir> runtimeFolder;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeFolder.emplace();
        if (runtimeFolder->isValid()) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder->path()));
        }
    }
    // The toolkit as the program starts it.
    QtToolkit toolkit(argc, argv);
    int result = 1;
    std::thread testThread([&result, &tests] {
        result = tests();
        Post([] { QCoreApplication::quit(); });
    });
    QApplication::exec();
    testThread.join();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}

}  // namespace kitforge
