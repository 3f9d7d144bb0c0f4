#include "platform/qt/QtGuiThread.h"

#include "platform/Driver.h"
#include "platform/qt/QtBusyWait.h"
#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtProgressWindow.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace kitforge {
namespace {

constexpr auto kAnswerTimeout = std::chrono::seconds(10);
// Rounds of the settle marker: each lets the work queued in the round before run first.
constexpr int kSettleRounds = 4;

// Empty until SetFailureReporter fills it; until then failures go to stderr.
Driver::FailureReporter& Reporter() {
    static Driver::FailureReporter reporter;
    return reporter;
}

// The queued connection holds even for a call from the main thread itself. The settle marker
// relies on that: a direct call would recurse instead of letting other events run first.
void Post(std::function<void()> function) {
    QMetaObject::invokeMethod(qApp, std::move(function), Qt::QueuedConnection);
}

bool Wait(std::future<void>& done, const char* what) {
    if (done.wait_for(kAnswerTimeout) == std::future_status::ready) {
        return true;
    }
    ReportDriverFailure(std::string("the user interface did not answer within 10 s while ") + what);
    return false;
}

void RepaintShownDialogs() {
    for (QtDialogWindow* window : QtDialogWindow::All()) {
        if (window->IsVisible()) {
            // repaint() paints at once, where update() would only queue the painting and the test
            // could go on before it.
            window->Widget()->repaint();
        }
    }
}

// A copy that runs lets events through between its chunks; the program waits for the user
// again only once it has ended, is held at its first file, or reports an error in a box.
bool CopyRunning() {
    const QtProgressWindow* copy = QtProgressWindow::Open();
    return copy != nullptr && !copy->Held() && QApplication::activeModalWidget() == copy;
}

// From 4 rounds the marker runs with 4, 3, 2, 1 and 0, and the last run fulfils the promise.
// During a running copy or a busy wait it is queued again with the same count, so that time uses
// up no rounds.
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

void ReportDriverFailure(const std::string& message) {
    if (Reporter()) {
        Reporter()(message);
    } else {
        std::fprintf(stderr, "driver: %s\n", message.c_str());
    }
}

bool RunOnUserInterface(const std::function<void()>& function) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    Post([done, function] {
        function();
        done->set_value();
    });
    return Wait(finished, "reading the screen");
}

bool ActOnUserInterface(const std::function<void()>& action) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> settled = done->get_future();
    Post(action);
    PostSettleMarker(done, kSettleRounds);
    return Wait(settled, "acting");
}

int Driver::RunWithUserInterface(int argc, char** argv, const std::function<int()>& tests) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication toolkit(argc, argv);
    // The program ends when its start-up returns, not when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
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

void Driver::SetFailureReporter(FailureReporter reporter) {
    Reporter() = std::move(reporter);
}

}  // namespace kitforge
