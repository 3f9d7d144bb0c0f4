// Finish as the administrator lives it, through the real program in its windows, against one
// WriteString on the same file. The output folder holds an options file of 10,000 lines with
// the 14 catalogue settings; the walk goes through every page, changes every value that the
// save chain writes (the settings through the table that the settings page shows, the other
// pages' fields as a user sets them), and presses Finish on the last page. Timed is the Finish
// button's handler: the whole save chain with its update of the file, until the close of the
// wizard is under way. Beside it, in the same process, one WriteString that changes one value
// of a fresh copy of the same file: before the wizard runs or after it, as asked. One untimed
// WriteString on a copy goes first, so that neither side pays for the process's first write
// (its code and memory brought in), which would burden whichever came first.
//
// Usage: finish_probe FOLDER [--single-first]
//          prints "finish X ms, single WriteString Y ms"; FOLDER must not exist. Exits with 1
//          when a step did not come in time or the file does not hold what Finish wrote.

#include "app/CWizardApp.h"
#include "bench/CatalogueNames.h"
#include "bench/WriteOptionsFile.h"
#include "options/OptionsFile.h"
#include "platform/Dialog.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtToolkit.h"
#include "res/ComponentsTemplate.h"
#include "res/DialogIds.h"
#include "res/DirectoriesTemplate.h"
#include "res/OutputFolderTemplate.h"
#include "settings/SettingsTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kitforge {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kTimeLimitMilliseconds = 60000;
constexpr std::size_t kOptionsLines = 10000;

QtDialogWindow* ShownWindow(int templateId) {
    for (QtDialogWindow* window : QtDialogWindow::All()) {
        if (window->OwnerDialog().TemplateId() == templateId && window->IsVisible()) {
            return window;
        }
    }
    return nullptr;
}

QAbstractButton* Button(const QtDialogWindow& window, int controlId) {
    const QtControl* control = window.FindControl(controlId);
    return control != nullptr ? qobject_cast<QAbstractButton*>(control->Widget()) : nullptr;
}

// Ticks or clears a box as a click of the user does, where it is enabled and not so already.
void SetChecked(const QtDialogWindow& window, int controlId, bool checked) {
    QAbstractButton* button = Button(window, controlId);
    if (button != nullptr && button->isEnabled() && button->isChecked() != checked) {
        button->click();
    }
}

// Queued, so that a click that opens a modal run does not hold up the walk's own timer.
void ClickLater(const QtDialogWindow& window, int controlId, std::function<void()> before = {},
                std::function<void()> after = {}) {
    QAbstractButton* button = Button(window, controlId);
    QTimer::singleShot(0, qApp, [button, before = std::move(before), after = std::move(after)] {
        if (before) {
            before();
        }
        if (button != nullptr) {
            button->click();
        }
        if (after) {
            after();
        }
    });
}

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// A value that the made file does not hold, valid for the setting's kind.
std::string ChangedValue(int index) {
    const SettingsTable& table = SettingsTable::Instance();
    switch (table.kind(index)) {
        case SettingKind::YesNo:
            return "1";
        case SettingKind::Number:
            return "7";
        case SettingKind::Text:
            break;
    }
    return "site value of " + table.name(index);
}

// Walks the wizard to Finish on the last page, each step once the page it acts on is shown,
// which a timer looks for every millisecond.
class FinishWalk final : public QObject {
public:
    explicit FinishWalk(std::string output) : output_(std::move(output)) {
        connect(&poll_, &QTimer::timeout, this, [this] { Step(); });
        poll_.start(1);
        QTimer::singleShot(kTimeLimitMilliseconds, this, [this] { GiveUp(); });
    }

    bool Done() const { return stage_ == Stage::Done; }
    double Milliseconds() const { return MillisecondsBetween(pressed_, returned_); }

private:
    enum class Stage { OutputPage, SourcePage, Settings, Directories, Components, Done };

    void Step() {
        switch (stage_) {
            case Stage::OutputPage:
                Act(IDD_OUTPUT_FOLDER, Stage::SourcePage,
                    [this](QtDialogWindow& page) { page.SetText(IDC_OUTPUT_FOLDER, output_); });
                break;
            case Stage::SourcePage:
                Act(IDD_SOURCE_FOLDER, Stage::Settings, [](QtDialogWindow&) {});
                break;
            case Stage::Settings:
                Act(IDD_SETTINGS, Stage::Directories, [](QtDialogWindow&) { ChangeSettings(); });
                break;
            case Stage::Directories:
                Act(IDD_DIRECTORIES, Stage::Components, ChangeDirectories);
                break;
            case Stage::Components:
                if (QtDialogWindow* page = ShownWindow(IDD_COMPONENTS)) {
                    ChangeComponents(*page);
                    poll_.stop();
                    stage_ = Stage::Done;
                    ClickLater(
                        *page, IDC_FINISH, [this] { pressed_ = Clock::now(); },
                        [this] { returned_ = Clock::now(); });
                }
                break;
            case Stage::Done:
                break;
        }
    }

    // Once the page is shown: the change, then Next.
    void Act(int templateId, Stage next, const std::function<void(QtDialogWindow&)>& change) {
        if (QtDialogWindow* page = ShownWindow(templateId)) {
            change(*page);
            ClickLater(*page, IDC_NEXT);
            stage_ = next;
        }
    }

    static void ChangeSettings() {
        SettingsTable& table = SettingsTable::Instance();
        for (int index = 0; index < table.builtinCount(); ++index) {
            table.SetValue(index, ChangedValue(index));
        }
    }

    static void ChangeDirectories(QtDialogWindow& page) {
        page.SetText(IDC_SILENT_INSTALL_DIRECTORY, "D:\\Apps\\Morvik");
        page.SetText(IDC_SHORTCUT_CAPTION, "Site Mail");
        page.SetText(IDC_DATA_DIRECTORY, "H:\\Mail");
        SetChecked(page, IDC_SUPPRESS_REGISTRY_WARNINGS, true);
        SetChecked(page, IDC_CREATE_SHORTCUT, false);
        SetChecked(page, IDC_PROMPT_DATA_DIRECTORY, false);
    }

    static void ChangeComponents(QtDialogWindow& page) {
        SetChecked(page, IDC_INSTALL_TONEBRISK, false);
        page.SetText(IDC_FILE1, "site.cfg");
        page.SetText(IDC_FILE2, "logo.bmp");
        page.SetText(IDC_FILE3, "policy.txt");
        SetChecked(page, IDC_ALWAYS_OVERWRITE, true);
    }

    void GiveUp() const {
        if (stage_ == Stage::Done) {
            return;
        }
        std::fprintf(stderr, "the walk stopped at stage %d\n", static_cast<int>(stage_));
        std::_Exit(1);
    }

    std::string output_;
    QTimer poll_;
    Stage stage_ = Stage::OutputPage;
    Clock::time_point pressed_;
    Clock::time_point returned_;
};

// One WriteString that changes one value of a fresh copy of the made file.
double TimeSingleWrite(const fs::path& made, const fs::path& options) {
    fs::copy_file(made, options, fs::copy_options::overwrite_existing);
    OptionsFile file(options.string());
    const Clock::time_point start = Clock::now();
    const bool written = file.WriteString("Custom", "PopServer", "changed by one write");
    const Clock::time_point end = Clock::now();
    if (!written) {
        std::fprintf(stderr, "the single WriteString failed\n");
        std::_Exit(1);
    }
    fs::copy_file(made, options, fs::copy_options::overwrite_existing);
    return MillisecondsBetween(start, end);
}

// A few of the values that Finish wrote, one from each page.
bool HoldsFinish(const fs::path& options) {
    const OptionsFile file(options.string());
    return file.ReadString("Custom", "PopServer") == "site value of PopServer" &&
           file.ReadString("Custom", "LeaveOnServerDays") == "7" &&
           file.ReadString("User_Info", "MAIL_DIRECTORY_PROMPT") == "0" &&
           file.ReadString("Included", "INSTALL_TONEBRISK") == "0" &&
           file.ReadString("User_Info", "USER_FILE_MODE") == "AlwaysOverwrite";
}

int Walk(CWizardApp& application, int argc, char** argv) {
    const fs::path output = fs::absolute(argv[1]);
    const bool singleFirst = argc == 3 && std::string_view(argv[2]) == "--single-first";
    const fs::path options = output / "Instopt.ini";
    const fs::path made = output.parent_path() / (output.filename().string() + ".made.ini");
    const std::vector<std::string> keys = CatalogueNames();
    std::error_code error;
    if (!fs::create_directory(output, error) || !WriteOptionsFile(made, kOptionsLines, keys)) {
        std::fprintf(stderr, "cannot make %s and its options file\n", output.c_str());
        return 1;
    }
    fs::copy_file(made, options);
    TimeSingleWrite(made, options);
    double single = singleFirst ? TimeSingleWrite(made, options) : 0;

    QtToolkit toolkit(argc, argv);
    FinishWalk walk(output.string());
    application.Run(QtToolkit::ProgramFile(argv[0]).string());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!walk.Done() || !HoldsFinish(options)) {
        std::fprintf(stderr, "the program ended without the file holding what Finish wrote\n");
        return 1;
    }
    if (!singleFirst) {
        single = TimeSingleWrite(made, options);
    }
    fs::remove(made, error);
    std::printf("finish %.3f ms, single WriteString %.3f ms\n", walk.Milliseconds(), single);
    return 0;
}

}  // namespace
}  // namespace kitforge

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER [--single-first]\n", argv[0]);
        return 2;
    }
    static kitforge::CWizardApp application;
    return kitforge::Walk(application, argc, argv);
}
