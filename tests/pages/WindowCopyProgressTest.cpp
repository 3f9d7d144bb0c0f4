/*
 * Checks how reports from a file copy reach a progress window, using a window that records what it
 * is told instead of drawing. Each test hands the window to a WindowCopyProgress, makes the
 * reports by hand and reads the recorded name, bar share and pump count. Cancelling runs the other
 * way: the pump sets a flag in the window, and the copy asks for it through the progress object.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "installer_files/WindowCopyProgress.h"
#include "platform/ProgressWindow.h"

namespace kitforge::test {
namespace {

// Records what the copy shows; a pump may deliver a Cancel, as the user's click would arrive.
class RecordingWindow final : public ProgressWindow {
public:
    void Show() override {}
    void Hide() override {}
    void SetFileName(std::string_view name) override { fileName = name; }
    void SetFraction(double value) override { fraction = value; }
    void Pump() override {
        ++pumps;
        // Once set, the flag stays set, even if cancelInPump is cleared again.
        cancelled = cancelled || cancelInPump;
    }
    bool CancelRequested() const override { return cancelled; }
    void EndWork() override {}

    std::string fileName;
    // Empty until the bar is set, which tells a bar left alone from one set to 0.
    std::optional<double> fraction;
    int pumps = 0;
    bool cancelInPump = false;
    bool cancelled = false;
};

constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

TEST(WindowCopyProgress, BarShowsTheShareOfTheWholeCopysBytes) {
    struct Case {
        std::uint64_t done;
        std::uint64_t total;
        double fraction;
    };
    // 4 * kGiB is 2 to the power of 32, which would wrap to 0 in 32 bits. The shares are 0, 0.75
    // and 1, which a double holds exactly, so comparing with EXPECT_EQ is sound.
    const Case cases[] = {
        {0, 10, 0.0},
        {3, 4, 0.75},
        {10, 10, 1.0},
        // Past what 32 bits count.
        {3 * kGiB, 4 * kGiB, 0.75},
        {5 * kGiB, 5 * kGiB, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.done) + " of " + std::to_string(c.total));
        RecordingWindow window;
        WindowCopyProgress progress(window);
        progress.BytesCopied(c.done, c.total);
        EXPECT_EQ(window.fraction, c.fraction);

        // Clears the share left by BytesCopied, so the next check passes only if FileStarted sets
        // the bar itself.
        window.fraction.reset();
        progress.FileStarted("setup.exe", c.done, c.total);
        EXPECT_EQ(window.fileName, "setup.exe");
        EXPECT_EQ(window.fraction, c.fraction);
    }
}

// With a total of 0 there is no share to compute, as 0 / 0 is not a number. The file name must
// still appear.
TEST(WindowCopyProgress, CopyOfEmptyFilesLeavesTheBarAlone) {
    RecordingWindow window;
    WindowCopyProgress progress(window);
    progress.FileStarted(".hidden", 0, 0);
    progress.BytesCopied(0, 0);
    EXPECT_EQ(window.fileName, ".hidden");
    EXPECT_FALSE(window.fraction.has_value());
}

TEST(WindowCopyProgress, EveryReportPumpsTheWindow) {
    RecordingWindow window;
    WindowCopyProgress progress(window);
    progress.FileStarted("A.cab", 0, 8);
    EXPECT_EQ(window.pumps, 1);
    progress.BytesCopied(4, 8);
    EXPECT_EQ(window.pumps, 2);
    EXPECT_FALSE(progress.CancelRequested());
    // Asking about a cancel pumps as well, hence the third pump.
    EXPECT_EQ(window.pumps, 3);
}

TEST(WindowCopyProgress, CancelThatArrivesInThePumpStopsTheCopyAtThatQuestion) {
    RecordingWindow window;
    WindowCopyProgress progress(window);
    window.cancelInPump = true;
    // The flag is still false before this call, so the pump must run before the flag is read.
    EXPECT_TRUE(progress.CancelRequested());
}

}  // namespace
}  // namespace kitforge::test
