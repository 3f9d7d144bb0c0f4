// The copy as the administrator lives it, through the real program in its windows: the output
// folder typed on the first page and Next, the source folder typed on the second and Next, and
// OK to the copy question once it is painted. Timed from that answer until the settings page is
// shown and painted; on the way, when the progress window appears and goes. Then the run ends
// through the settings page's Cancel, and the output folder is checked against the source.
//
// Usage: copy_to_settings_probe SOURCE OUTPUT
//          prints "answer to progress window shown/hidden/settings page painted" in ms;
//          OUTPUT must not exist yet. Exits with 1 when a step did not come in time or the
//          copy is incomplete.
//        copy_to_settings_probe --make-set usual|small FOLDER
//          writes an installer set with its options file into FOLDER, which must exist.

#include "app/CWizardApp.h"
#include "bench/InstallerSet.h"
#include "bench/WriteOptionsFile.h"
#include "platform/Dialog.h"
#include "platform/Notify.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtProgressWindow.h"
#include "platform/qt/QtToolkit.h"
#include "res/DialogIds.h"
#include "res/OutputFolderTemplate.h"
#include "res/SourceFolderTemplate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

namespace kitforge {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTimeLimitMilliseconds = 60000;
// An options file of a size that installers ship.
constexpr std::size_t kOptionsLines = 1000;

QtDialogWindow* ShownWindow(int templateId) {
    for (QtDialogWindow* window : QtDialogWindow::All()) {
        if (window->OwnerDialog().TemplateId() == templateId && window->IsVisible()) {
            return window;
        }
    }
    return nullptr;
}

bool IsExposed(const QWidget* widget) {
    const QWindow* handle = widget != nullptr ? widget->windowHandle() : nullptr;
    return widget != nullptr && widget->isVisible() && handle != nullptr && handle->isExposed();
}

// Queued, so that a click that opens a modal run does not hold up the walk's own timer.
void ClickLater(const QtDialogWindow& window, int controlId, std::function<void()> before = {}) {
    const QtControl* control = window.FindControl(controlId);
    auto* button = control != nullptr ? qobject_cast<QAbstractButton*>(control->Widget()) : nullptr;
    QTimer::singleShot(0, qApp, [button, before = std::move(before)] {
        if (before) {
            before();
        }
        if (button != nullptr) {
            button->click();
        }
    });
}

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Walks the wizard to the copy and watches for its milestones. Each step up to the answer waits
// for the window it acts on, which a timer looks for every millisecond; paints and shows are
// seen as they happen.
class CopyWalk final : public QObject {
public:
    CopyWalk(std::string source, std::string output)
        : source_(std::move(source)), output_(std::move(output)) {
        qApp->installEventFilter(this);
        connect(&poll_, &QTimer::timeout, this, [this] { Step(); });
        poll_.start(1);
        QTimer::singleShot(kTimeLimitMilliseconds, this, [this] { GiveUp(); });
    }

    bool Done() const { return stage_ == Stage::Done; }

    void Print() const {
        std::printf(
            "answer to progress window shown %.2f ms, hidden %.2f ms, "
            "settings page painted %.2f ms\n",
            MillisecondsBetween(answered_, progressShown_),
            MillisecondsBetween(answered_, progressHidden_),
            MillisecondsBetween(answered_, settingsPainted_));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Paint && type != QEvent::Show && type != QEvent::Hide) {
            return false;
        }
        if (dynamic_cast<QtProgressWindow*>(watched) != nullptr) {
            (type == QEvent::Show ? progressShown_ : progressHidden_) = Clock::now();
        } else if (auto* widget = qobject_cast<QWidget*>(watched); type == QEvent::Paint) {
            Painted(widget);
        }
        return false;
    }

private:
    enum class Stage { OutputPage, SourcePage, Question, Answered, Done };

    void Painted(const QWidget* widget) {
        if (!IsExposed(widget)) {
            return;
        }
        const QtDialogWindow* question = ShownWindow(IDD_MESSAGE);
        if (stage_ == Stage::Question && question != nullptr && widget == question->Widget()) {
            questionPainted_ = true;
        }
        const QtDialogWindow* settings = ShownWindow(IDD_SETTINGS);
        if (stage_ == Stage::Answered && settings != nullptr && widget == settings->Widget()) {
            settingsPainted_ = Clock::now();
            stage_ = Stage::Done;
            ClickLater(*settings, kIdCancel);
        }
    }

    void Step() {
        switch (stage_) {
            case Stage::OutputPage:
                if (QtDialogWindow* page = ShownWindow(IDD_OUTPUT_FOLDER)) {
                    page->SetText(IDC_OUTPUT_FOLDER, output_);
                    ClickLater(*page, IDC_NEXT);
                    stage_ = Stage::SourcePage;
                }
                break;
            case Stage::SourcePage:
                if (QtDialogWindow* page = ShownWindow(IDD_SOURCE_FOLDER)) {
                    page->SetText(IDC_SOURCE_FOLDER, source_);
                    ClickLater(*page, IDC_NEXT);
                    stage_ = Stage::Question;
                }
                break;
            case Stage::Question:
                if (QtDialogWindow* question = ShownWindow(IDD_MESSAGE);
                    question != nullptr && questionPainted_) {
                    stage_ = Stage::Answered;
                    // The rest is seen in events; a timer waking the program every
                    // millisecond would burden the copy it measures.
                    poll_.stop();
                    ClickLater(*question, kIdOk, [this] { answered_ = Clock::now(); });
                }
                break;
            case Stage::Answered:
            case Stage::Done:
                break;
        }
    }

    void GiveUp() {
        if (stage_ == Stage::Done) {
            return;
        }
        std::fprintf(stderr, "the walk stopped at stage %d\n", static_cast<int>(stage_));
        std::_Exit(1);
    }

    std::string source_;
    std::string output_;
    QTimer poll_;
    Stage stage_ = Stage::OutputPage;
    bool questionPainted_ = false;
    Clock::time_point answered_;
    Clock::time_point progressShown_;
    Clock::time_point progressHidden_;
    Clock::time_point settingsPainted_;
};

// Names and sizes of a folder's files.
std::map<std::string, std::uintmax_t> FilesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::uintmax_t> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        files[entry.path().filename().string()] = entry.file_size(error);
    }
    return files;
}

int MakeSet(std::string_view shape, const std::filesystem::path& folder) {
    const InstallerSet set(shape == "small" ? InstallerSet::Shape::SmallFiles
                                            : InstallerSet::Shape::Usual);
    if (!set.WriteInto(folder) || !WriteOptionsFile(folder / "Instopt.ini", kOptionsLines, {})) {
        std::fprintf(stderr, "cannot write the installer set into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}

int Walk(CWizardApp& application, int argc, char** argv) {
    const std::string source = std::filesystem::absolute(argv[1]).string();
    const std::string output = std::filesystem::absolute(argv[2]).string();
    QtToolkit toolkit(argc, argv);
    CopyWalk walk(source, output);
    application.Run(QtToolkit::ProgramFile(argv[0]).string());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!walk.Done()) {
        std::fprintf(stderr, "the program ended before the settings page was painted\n");
        return 1;
    }
    if (FilesIn(source) != FilesIn(output)) {
        std::fprintf(stderr, "the output folder does not hold the source's files\n");
        return 1;
    }
    walk.Print();
    return 0;
}

}  // namespace
}  // namespace kitforge

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "--make-set") {
        return kitforge::MakeSet(argv[2], argv[3]);
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE OUTPUT | --make-set usual|small FOLDER\n", argv[0]);
        return 2;
    }
    static kitforge::CWizardApp application;
    return kitforge::Walk(application, argc, argv);
}
