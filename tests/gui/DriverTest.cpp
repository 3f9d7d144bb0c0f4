#include "platform/Dialog.h"
#include "platform/Driver.h"
#include "platform/Notify.h"
#include "platform/UserInterfaceThread.h"
#include "res/ComponentsTemplate.h"
#include "res/DialogIds.h"
#include "res/MessageTemplate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kitforge::test {
namespace {

using namespace std::chrono_literals;

// Holds the user-interface thread until released, or for five seconds at most.
std::string AnswerOnceReleased(const std::atomic<bool>& release) {
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (!release && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(1ms);
    }
    // Long enough to live on the heap, so that a write of it through a stale frame frees what
    // that frame's bytes point at.
    return std::string(200, 'a');
}

// Asks in a frame of its own, which is gone once it returns, as a driver call's frame is.
[[gnu::noinline]] std::optional<std::string> AskWithShortWait(const std::atomic<bool>& release) {
    return AskUserInterface<std::string>([&release] { return AnswerOnceReleased(release); }, 50ms);
}

// Covers the stack below the caller with bytes that no object holds, then releases the held
// task and waits until the user interface has run it. A task that wrote into the frame of a
// wait that had given up would now write over these bytes and through pointers made of them.
[[gnu::noinline]] void ReleaseOverCoveredStack(std::atomic<bool>& release) {
    volatile unsigned char cover[16384];
    for (volatile unsigned char& byte : cover) {
        byte = 0xA5;
    }
    release = true;
    EXPECT_TRUE(RunOnUserInterface([] {}));
    EXPECT_EQ(cover[0], 0xA5);
}

TEST(DriverWait, AnAnswerThatComesAfterTheWaitGaveUpFailsTheWaitAndHarmsNothing) {
    std::vector<std::string> failures;
    Driver::FailureReporter previous = Driver::SetFailureReporter(
        [&failures](const std::string& message) { failures.push_back(message); });
    std::atomic<bool> release{false};
    const std::optional<std::string> answer = AskWithShortWait(release);
    Driver::SetFailureReporter(std::move(previous));

    ReleaseOverCoveredStack(release);
    EXPECT_FALSE(answer.has_value()) << "the late answer reaches no caller";
    EXPECT_EQ(failures, std::vector<std::string>{
                            "the user interface did not answer within 50 ms while reading the "
                            "screen"});
    EXPECT_EQ(AskUserInterface<int>([] { return 7; }), 7) << "the user interface answers again";
}

// A dialog of the program's templates shown on its own, without the page behind it.
class ShownDialog {
public:
    explicit ShownDialog(int templateId) : dialog_(templateId) {
        Driver::Perform([this] {
            dialog_.Create(nullptr);
            dialog_.ShowWindow(ShowCommand::Show);
        });
    }
    ~ShownDialog() {
        Driver::Perform([this] { dialog_.DestroyWindow(); });
    }
    ShownDialog(const ShownDialog&) = delete;
    ShownDialog& operator=(const ShownDialog&) = delete;

    void SetText(int control, const std::string& text) {
        Driver::Perform([this, control, text] { dialog_.SetDlgItemText(control, text); });
    }

private:
    Dialog dialog_;
};

TEST(DriverShownText, ResolvesTheMnemonicMarkersOfTheControlsThatDrawThem) {
    struct Case {
        const char* name;
        int dialog;
        int control;
        std::string text;  // set before reading; empty keeps the template's
        std::string held;
        std::string shown;
    };
    const Case cases[] = {
        {"label", IDD_COMPONENTS, IDC_FILE1_LABEL, "", "File #&1:", "File #1:"},
        {"label with a doubled ampersand", IDD_COMPONENTS, IDC_FILE2_LABEL, "Tom && &Jerry",
         "Tom && &Jerry", "Tom & Jerry"},
        {"push button", IDD_COMPONENTS, IDC_BACK, "", "< &Back", "< Back"},
        {"check box", IDD_COMPONENTS, IDC_INSTALL_TONEBRISK, "", "Install &Tonebrisk",
         "Install Tonebrisk"},
        {"edit field", IDD_COMPONENTS, IDC_FILE1, "R&&D &x", "R&&D &x", "R&&D &x"},
        {"label of the no-prefix style", IDD_MESSAGE, IDC_MESSAGE_TEXT, "R&&D &x", "R&&D &x",
         "R&&D &x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownDialog dialog(c.dialog);
        if (!c.text.empty()) {
            dialog.SetText(c.control, c.text);
        }
        EXPECT_EQ(Driver::Text(c.dialog, c.control), c.held);
        EXPECT_EQ(Driver::ShownText(c.dialog, c.control), c.shown);
    }
}

}  // namespace
}  // namespace kitforge::test
