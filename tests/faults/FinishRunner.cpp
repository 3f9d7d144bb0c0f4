// A whole run of the wizard that ends in a real Finish, as a process of its own, so that tests
// can kill it while it writes or run two of them at once on one output folder.
//
//   FinishRunner --output FOLDER [--add N] [--prefix NAME] [--value TEXT] [--ready FILE]
//                [--barrier FILE]
//
// It goes to the settings page with the source field empty (the output folder must already
// hold a passing Instopt.ini), adds N settings by name through the Add Setting dialog (NAME1 to
// NAMEN, NAME defaulting to "Kf"), giving each the value TEXT-i when --value is given, goes on
// through the directories and components pages, and presses Finish. Just before Finish it
// creates the ready file, then waits until the barrier file exists. It prints how long Finish
// took and exits 0 once the program has ended without a driver failure.

#include "app/CWizardApp.h"
#include "platform/Driver.h"
#include "platform/Notify.h"
#include "res/AddSettingTemplate.h"
#include "res/DialogIds.h"
#include "res/OutputFolderTemplate.h"
#include "res/SettingsTemplate.h"
#include "tests/support/ProgramRun.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

namespace kitforge::test {
namespace {

constexpr auto kBarrierWait = std::chrono::seconds(60);
constexpr auto kEndWait = std::chrono::seconds(60);

struct Options {
    std::string output;
    int additions = 0;
    std::string prefix = "Kf";
    std::string value;
    std::string ready;
    std::string barrier;
};

bool ParseCount(std::string_view text, int& count) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc() && end == text.data() + text.size() && count >= 0;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--output") {
            options.output = value;
        } else if (name == "--add") {
            if (!ParseCount(value, options.additions)) {
                return false;
            }
        } else if (name == "--prefix") {
            options.prefix = value;
        } else if (name == "--value") {
            options.value = value;
        } else if (name == "--ready") {
            options.ready = value;
        } else if (name == "--barrier") {
            options.barrier = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && !options.output.empty();
}

bool Expect(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "FinishRunner: %s\n%s\n", what, Driver::Screen().c_str());
    }
    return condition;
}

bool ReachSettingsPage(const Options& options) {
    Driver::Type(IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER, options.output);
    Driver::Click(IDD_OUTPUT_FOLDER, IDC_NEXT);
    if (!Expect(Driver::IsShown(IDD_SOURCE_FOLDER), "the source page did not open")) {
        return false;
    }
    Driver::Click(IDD_SOURCE_FOLDER, IDC_NEXT);
    return Expect(Driver::IsShown(IDD_SETTINGS), "the settings page did not open");
}

bool AddSettings(const Options& options) {
    for (int i = 1; i <= options.additions; ++i) {
        Driver::Click(IDD_SETTINGS, IDC_ADD_SETTING);
        Driver::Type(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO, options.prefix + std::to_string(i));
        Driver::Click(IDD_ADD_SETTING, kIdOk);
        if (!Expect(!Driver::IsShown(IDD_ADD_SETTING) && !Driver::Message(),
                    "an addition was refused")) {
            return false;
        }
        if (!options.value.empty()) {
            Driver::ReplaceText(IDD_SETTINGS, IDC_SETTING_VALUE,
                                options.value + "-" + std::to_string(i));
        }
    }
    return true;
}

bool ReachComponentsPage() {
    Driver::Click(IDD_SETTINGS, IDC_NEXT);
    if (!Expect(Driver::IsShown(IDD_DIRECTORIES), "the directories page did not open")) {
        return false;
    }
    Driver::Click(IDD_DIRECTORIES, IDC_NEXT);
    return Expect(Driver::IsShown(IDD_COMPONENTS), "the components page did not open");
}

bool WaitForBarrier(const std::string& barrier) {
    const auto deadline = std::chrono::steady_clock::now() + kBarrierWait;
    std::error_code error;
    while (!std::filesystem::exists(barrier, error)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return Expect(false, "the barrier file never appeared");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool PressFinish(const Options& options) {
    if (!options.ready.empty()) {
        std::ofstream(options.ready) << ::getpid() << '\n';
    }
    if (!options.barrier.empty() && !WaitForBarrier(options.barrier)) {
        return false;
    }
    const auto start = std::chrono::steady_clock::now();
    Driver::Click(IDD_COMPONENTS, IDC_FINISH);
    const bool ended = Expect(Driver::WaitUntilEnded(kEndWait), "the program did not end");
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::printf("finish-ms %lld\n", static_cast<long long>(took.count()));
    return ended;
}

int Run(const Options& options) {
    bool failed = false;
    Driver::SetFailureReporter([&failed](const std::string& message) {
        failed = true;
        std::fprintf(stderr, "FinishRunner: %s\n", message.c_str());
    });
    CWizardApp application;
    Driver::Start(application, ProgramPath());
    const bool finished = ReachSettingsPage(options) && AddSettings(options) &&
                          ReachComponentsPage() && PressFinish(options);
    Driver::EndRun();
    return finished && !failed ? 0 : 1;
}

}  // namespace
}  // namespace kitforge::test

int main(int argc, char** argv) {
    kitforge::test::Options options;
    if (!kitforge::test::ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: FinishRunner --output FOLDER [--add N] [--prefix NAME] "
                     "[--value TEXT] [--ready FILE] [--barrier FILE]\n");
        return 2;
    }
    return kitforge::Driver::RunWithUserInterface(
        argc, argv, [&options] { return kitforge::test::Run(options); });
}
