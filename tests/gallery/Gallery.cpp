// Walks the real wizard through every page, a copy with its progress window, the Add Setting
// dialog and the help window, on the X display it is started on, and saves each window as the
// user sees it, its window manager's frame included, as a PNG file (with ImageMagick's import).
// Every wait is bounded; the first failure ends the walk, closes what is open and is reported
// with what was on screen.
// Usage: gallery path/to/kitforge work-folder picture-folder

#include "app/CWizardApp.h"
#include "platform/Driver.h"
#include "platform/Geometry.h"
#include "platform/Notify.h"
#include "res/AddSettingTemplate.h"
#include "res/DialogIds.h"
#include "res/MessageTemplate.h"
#include "res/OutputFolderTemplate.h"
#include "res/SettingsTemplate.h"
#include "res/SourceFolderTemplate.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace kitforge {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Folders {
    std::string program;
    fs::path work;
    fs::path pictures;
};

// An installer set as the distribution medium gives it, its options file presetting a few of
// the common settings.
void WriteInstallerSet(const fs::path& source) {
    fs::create_directories(source);
    const auto write = [&source](const char* name, const std::string& contents) {
        std::ofstream(source / name, std::ios::binary) << contents;
    };
    write("Instopt.ini",
          "[General]\r\nAPP_VERSION=5.2.1\r\n[Custom]\r\nPopServer=pop.example.org\r\n"
          "LeaveOnServerDays=7\r\nSmtpAuthAllowed=1\r\n[User_Info]\r\nCREATE_SHORTCUT=1\r\n");
    write("Setup.exe", std::string(200000, 'x'));
    write("Morvik1.cab", std::string(400000, 'y'));
    write("Morvik2.cab", std::string(400000, 'z'));
}

void Check(bool condition, const std::string& what) {
    if (!condition) {
        throw std::runtime_error(what + "; on screen:\n" + Driver::Screen());
    }
}

// The window's rectangle once the window manager has framed and placed it: the same in two
// reads in a row.
Rect SettledRect(const std::function<std::optional<Rect>()>& read) {
    std::optional<Rect> last;
    for (int attempt = 0; attempt < 30; ++attempt) {
        std::this_thread::sleep_for(150ms);
        const std::optional<Rect> now = read();
        Check(now.has_value() && now->Width() > 0, "the window to take is not shown");
        if (last == now) {
            return *now;
        }
        last = now;
    }
    throw std::runtime_error("the window kept moving; on screen:\n" + Driver::Screen());
}

void Take(const Folders& folders, const std::string& name,
          const std::function<std::optional<Rect>()>& read) {
    const Rect rect = SettledRect(read);
    const fs::path file = folders.pictures / (name + ".png");
    const std::string command = "import -window root -crop " + std::to_string(rect.Width()) + "x" +
                                std::to_string(rect.Height()) + "+" + std::to_string(rect.left) +
                                "+" + std::to_string(rect.top) + " +repage '" + file.string() + "'";
    Check(std::system(command.c_str()) == 0, "import could not take " + file.string());
    std::printf("%s\n", file.c_str());
}

void TakeDialog(const Folders& folders, const std::string& name, int dialog) {
    Take(folders, name, [dialog]() -> std::optional<Rect> {
        if (!Driver::IsShown(dialog)) {
            return std::nullopt;
        }
        return Driver::WindowRect(dialog);
    });
}

void WalkThrough(const Folders& folders) {
    const fs::path source = folders.work / "Setup";
    const fs::path output = folders.work / "Site installer";
    WriteInstallerSet(source);

    Driver::Type(IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER, output.string());
    TakeDialog(folders, "output-folder", IDD_OUTPUT_FOLDER);
    Driver::Click(IDD_OUTPUT_FOLDER, IDC_NEXT);

    Check(Driver::IsShown(IDD_SOURCE_FOLDER), "the source folder page did not open");
    Driver::ReplaceText(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, source.string());
    TakeDialog(folders, "source-folder", IDD_SOURCE_FOLDER);
    Driver::HoldNextCopy();
    Driver::Click(IDD_SOURCE_FOLDER, IDC_NEXT);

    Check(Driver::IsShown(IDD_MESSAGE), "Next asked nothing before the copy");
    TakeDialog(folders, "copy-question", IDD_MESSAGE);
    Driver::AnswerMessage(Answer::Ok);
    Check(Driver::CopyProgress().has_value(), "the copy showed no progress window");
    Take(folders, "copy-progress", []() -> std::optional<Rect> {
        const auto progress = Driver::CopyProgress();
        return progress ? std::optional(progress->windowRect) : std::nullopt;
    });
    Driver::ResumeCopy();

    Check(Driver::IsShown(IDD_SETTINGS), "the settings page did not open after the copy");
    Driver::ClickRow(IDD_SETTINGS, IDC_SETTING_LIST, 0);
    TakeDialog(folders, "settings", IDD_SETTINGS);
    Driver::Click(IDD_SETTINGS, IDC_HELP_SETTINGS);
    Check(Driver::Help().has_value(), "Help showed no help window");
    Take(folders, "help", []() -> std::optional<Rect> {
        const auto help = Driver::Help();
        return help ? std::optional(help->windowRect) : std::nullopt;
    });
    Driver::PressHelpKey(Key::Escape);

    Driver::Click(IDD_SETTINGS, IDC_ADD_SETTING);
    Check(Driver::IsShown(IDD_ADD_SETTING), "Add Setting opened no dialog");
    Driver::ClickRow(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO, 2);
    TakeDialog(folders, "add-setting", IDD_ADD_SETTING);
    Driver::Click(IDD_ADD_SETTING, kIdCancel);

    Driver::Click(IDD_SETTINGS, IDC_NEXT);
    TakeDialog(folders, "directories", IDD_DIRECTORIES);
    Driver::Click(IDD_DIRECTORIES, IDC_NEXT);
    TakeDialog(folders, "components", IDD_COMPONENTS);
    Driver::Click(IDD_COMPONENTS, kIdCancel);
}

int Run(const Folders& folders) {
    // The driver reports from the user-interface thread as well as from this one.
    std::atomic<bool> failed = false;
    Driver::SetFailureReporter([&failed](const std::string& message) {
        std::fprintf(stderr, "gallery: %s\n", message.c_str());
        failed = true;
    });
    Driver::SetQuestionDialog({IDD_MESSAGE, IDC_MESSAGE_TEXT, IDC_MESSAGE_ICON});
    CWizardApp application;
    Driver::Start(application, folders.program);
    try {
        WalkThrough(folders);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gallery: %s\n", error.what());
        failed = true;
    }
    if (!failed) {
        Driver::WaitUntilEnded();
    }
    Driver::EndRun();
    return failed ? 1 : 0;
}

}  // namespace
}  // namespace kitforge

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s path/to/kitforge work-folder picture-folder\n", argv[0]);
        return 2;
    }
    const kitforge::Folders folders{argv[1], argv[2], argv[3]};
    // The toolkit gets the program's name only: the arguments are the gallery's own.
    return kitforge::Driver::RunWithUserInterface(1, argv,
                                                  [&folders] { return kitforge::Run(folders); });
}
