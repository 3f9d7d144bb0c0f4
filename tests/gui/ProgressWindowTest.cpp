#include "installer_files/WindowCopyProgress.h"
#include "platform/Dialog.h"
#include "platform/Driver.h"
#include "platform/ProgressWindow.h"
#include "res/DialogIds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kitforge::test {
namespace {

// Work that shows a progress window and, under the driver's hold, waits at its first file, so
// that the test reads the window as the user sees it while the work runs.
class HeldWork {
public:
    HeldWork() {
        Driver::HoldNextCopy();
        Driver::Perform([this] {
            window_ = CreateProgressWindow(owner_, "Packing the kit");
            window_->Show();
            window_->SetFileName("A.cab");
            window_->Pump();
            cancelled_ = window_->CancelRequested();
            window_->EndWork();
            window_->Hide();
            window_.reset();
        });
    }
    ~HeldWork() {
        if (Driver::CopyProgress().has_value()) {
            Driver::ResumeCopy();
        }
    }
    HeldWork(const HeldWork&) = delete;
    HeldWork& operator=(const HeldWork&) = delete;

    void ShowFraction(double fraction) {
        Driver::Perform([this, fraction] { window_->SetFraction(fraction); });
    }

    // Reports to the window as a copy does, through the copy's adapter.
    void Report(const std::function<void(CopyProgress&)>& report) {
        Driver::Perform([this, &report] {
            WindowCopyProgress progress(*window_);
            report(progress);
        });
    }

    // Whether the work, once past its hold, found the Cancel asked.
    bool SawCancel() {
        bool cancelled = false;
        Driver::Perform([this, &cancelled] { cancelled = cancelled_; });
        return cancelled;
    }

private:
    Dialog owner_{IDD_MESSAGE};
    std::unique_ptr<ProgressWindow> window_;
    bool cancelled_ = false;
};

TEST(ProgressWindow, ShowsTheTitleTheFileAndTheShareDoneInWholePercent) {
    HeldWork work;
    const auto shown = Driver::CopyProgress();
    ASSERT_TRUE(shown.has_value()) << Driver::Screen();
    EXPECT_TRUE(shown->held);
    EXPECT_EQ(shown->title, "Packing the kit");
    EXPECT_EQ(shown->fileName, "A.cab");
    EXPECT_EQ(shown->percent, 0);

    struct Case {
        double fraction;
        int percent;
    };
    // A share past either end, as from sizes that changed under the copy, stops at that end.
    const Case cases[] = {{0.004, 0}, {0.5, 50},  {0.999, 99}, {1.0, 100},
                          {1.5, 100}, {-0.25, 0}, {0.25, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        work.ShowFraction(c.fraction);
        ASSERT_TRUE(Driver::CopyProgress().has_value());
        EXPECT_EQ(Driver::CopyProgress()->percent, c.percent);
    }
}

TEST(ProgressWindow, ACopysReportsShowItsFileAndTheShareOfAllItsBytes) {
    constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;
    HeldWork work;
    ASSERT_TRUE(Driver::CopyProgress().has_value()) << Driver::Screen();
    struct Case {
        std::uint64_t done;
        std::uint64_t total;
        int percent;
    };
    // The last two count past what 32 bits hold.
    const Case cases[] = {
        {3, 4, 75}, {0, 10, 0}, {3 * kGiB, 4 * kGiB, 75}, {5 * kGiB, 5 * kGiB, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.done) + " of " + std::to_string(c.total));
        work.Report(
            [&c](CopyProgress& progress) { progress.FileStarted("B.cab", c.done, c.total); });
        ASSERT_TRUE(Driver::CopyProgress().has_value());
        EXPECT_EQ(Driver::CopyProgress()->fileName, "B.cab");
        EXPECT_EQ(Driver::CopyProgress()->percent, c.percent);
        work.Report([](CopyProgress& progress) { progress.BytesCopied(1, 4); });
        EXPECT_EQ(Driver::CopyProgress()->percent, 25);
    }
    // A copy of empty files has no bytes to count: the bar stays where it stands.
    work.Report([](CopyProgress& progress) {
        progress.FileStarted(".hidden", 0, 0);
        progress.BytesCopied(0, 0);
    });
    EXPECT_EQ(Driver::CopyProgress()->fileName, ".hidden");
    EXPECT_EQ(Driver::CopyProgress()->percent, 25);
}

TEST(ProgressWindow, CancelLetsTheHeldWorkGoOnAndFindTheCancelAsked) {
    HeldWork work;
    ASSERT_TRUE(Driver::CopyProgress().has_value()) << Driver::Screen();
    Driver::CancelCopy();
    EXPECT_TRUE(work.SawCancel());
    EXPECT_FALSE(Driver::CopyProgress().has_value()) << "the work hid its window";
}

}  // namespace
}  // namespace kitforge::test
