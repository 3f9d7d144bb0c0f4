#include "platform/DialogTemplate.h"
#include "platform/DialogUnits.h"
#include "platform/Driver.h"
#include "res/DialogIds.h"
#include "res/OutputFolderTemplate.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/WizardSteps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace kitforge::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kFrameWait = 5s;
constexpr auto kPoll = 50ms;

std::string Describe(const Rect& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " to " +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom);
}

// The window manager frames a window some time after it is first shown: this waits until the
// page's window rectangle holds more than its client area and stays the same for a moment.
Rect FramedRect(int page) {
    const DialogTemplate& pageTemplate = *FindDialogTemplate(page);
    const int clientHeight = VerticalUnitsToPixels(pageTemplate.height, Driver::Units(page));
    const auto deadline = std::chrono::steady_clock::now() + kFrameWait;
    Rect last{};
    while (std::chrono::steady_clock::now() < deadline) {
        const Rect now = Driver::WindowRect(page);
        if (now == last && now.Height() > clientHeight) {
            return now;
        }
        last = now;
        std::this_thread::sleep_for(kPoll);
    }
    ADD_FAILURE() << "page " << page << " got no frame within 5 s; its window is at "
                  << Describe(last) << "; on screen:\n"
                  << Driver::Screen();
    return last;
}

// Waits until the page's frame is where it should be; a frame elsewhere at the end fails.
void ExpectFrameOn(int page, const Rect& expected) {
    const auto deadline = std::chrono::steady_clock::now() + kFrameWait;
    Rect now = Driver::WindowRect(page);
    while (now != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kPoll);
        now = Driver::WindowRect(page);
    }
    EXPECT_EQ(Describe(now), Describe(expected)) << "page " << page << "'s frame; on screen:\n"
                                                 << Driver::Screen();
}

constexpr std::string_view kOptions = "[General]\r\nAPP_VERSION=5.2.1\r\n";

// On an X display with a window manager, which frames each window some time after it is shown.
class WithWindowManager : public WizardTest {
protected:
    TempDir dir;
    std::string options = dir.Write("out/Instopt.ini", kOptions);
    std::string output = dir / "out";
};

TEST_F(WithWindowManager, EachPageThatNextCreatesCoversTheFrameOfThePageBefore) {
    const Rect first = FramedRect(IDD_OUTPUT_FOLDER);
    GoToSourcePage(output);
    ExpectFrameOn(IDD_SOURCE_FOLDER, first);
    const int pages[] = {IDD_SOURCE_FOLDER, IDD_SETTINGS, IDD_DIRECTORIES, IDD_COMPONENTS};
    for (std::size_t i = 1; i < std::size(pages); ++i) {
        Driver::Click(pages[i - 1], IDC_NEXT);
        ASSERT_TRUE(Driver::IsShown(pages[i])) << Driver::Screen();
        ExpectFrameOn(pages[i], first);
    }
    CancelOn(IDD_COMPONENTS);
}

}  // namespace
}  // namespace kitforge::test
