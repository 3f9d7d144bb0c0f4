#include "platform/Driver.h"
#include "platform/Notify.h"
#include "res/DialogIds.h"
#include "res/OutputFolderTemplate.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace kitforge::test {
namespace {

using namespace std::chrono_literals;

// On an X display without a window manager: nobody but the program moves the keyboard.
using WithoutWindowManager = WizardTest;

TEST_F(WithoutWindowManager, PageHasTheKeyboardAgainAfterTheFolderBrowserIsCancelled) {
    Driver::Click(IDD_OUTPUT_FOLDER, IDC_BROWSE_OUTPUT);
    ASSERT_TRUE(Driver::Browser()) << Driver::Screen();
    Driver::CancelBrowser();
    // The desktop reports the change some time after the program asked for it.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (Driver::KeyboardDialog() != IDD_OUTPUT_FOLDER &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(Driver::KeyboardDialog(), IDD_OUTPUT_FOLDER) << "on screen:\n" << Driver::Screen();
    Driver::Click(IDD_OUTPUT_FOLDER, kIdCancel);
    EXPECT_TRUE(Driver::WaitUntilEnded());
}

}  // namespace
}  // namespace kitforge::test
