// The copy as the administrator lives it, through the real Windows program: the output folder
// typed on the first page and Next, the source folder on the second and Next, and OK to the
// copy question once it is painted. Timed from that answer until the settings page is shown
// and painted; then the run ends through the settings page's Cancel, and the output folder is
// checked against the source. The watch looks every millisecond from a thread timer, on the
// user-interface thread, which the copy leaves free.
// Usage: copy_probe_win32 SOURCE OUTPUT; prints "answer to settings page painted T ms".

#include "app/CWizardApp.h"
#include "bench/win32/Win32PaintWatch.h"
#include "platform/Dialog.h"
#include "platform/Notify.h"
#include "platform/win32/Win32DialogWindow.h"
#include "platform/windows/WideText.h"
#include "res/DialogIds.h"
#include "res/OutputFolderTemplate.h"
#include "res/SourceFolderTemplate.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace kitforge {
namespace {

using Clock = std::chrono::steady_clock;

constexpr DWORD kTimeLimitMilliseconds = 120000;

HWND ShownWindow(int templateId) {
    for (Win32DialogWindow* window : Win32DialogWindow::All()) {
        if (window->OwnerDialog().TemplateId() == templateId && window->Handle() != nullptr &&
            IsWindowVisible(window->Handle()) != FALSE) {
            return window->Handle();
        }
    }
    return nullptr;
}

class CopyWalk {
public:
    CopyWalk(std::string source, std::string output)
        : source_(std::move(source)), output_(std::move(output)) {}

    bool Step() {
        switch (stage_) {
            case Stage::OutputPage:
                return Fill(IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER, output_, Stage::SourcePage);
            case Stage::SourcePage:
                return Fill(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, source_, Stage::Question);
            case Stage::Question:
                if (HWND question = ShownWindow(IDD_MESSAGE);
                    Win32PaintWatch::IsPainted(question)) {
                    answered_ = Clock::now();
                    Win32PaintWatch::Click(question, kIdOk);
                    stage_ = Stage::Answered;
                }
                return false;
            case Stage::Answered:
                if (HWND settings = ShownWindow(IDD_SETTINGS);
                    Win32PaintWatch::IsPainted(settings)) {
                    painted_ = Clock::now();
                    Win32PaintWatch::Click(settings, kIdCancel);
                    stage_ = Stage::Done;
                    return true;
                }
                return false;
            case Stage::Done:
                return true;
        }
        return true;
    }

    bool Done() const { return stage_ == Stage::Done; }
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(painted_ - answered_).count();
    }

private:
    enum class Stage { OutputPage, SourcePage, Question, Answered, Done };

    bool Fill(int page, int field, const std::string& text, Stage next) {
        if (HWND window = ShownWindow(page); Win32PaintWatch::IsPainted(window)) {
            SetDlgItemTextW(window, field, WideFromText(text).c_str());
            Win32PaintWatch::Click(window, IDC_NEXT);
            stage_ = next;
        }
        return false;
    }

    std::string source_;
    std::string output_;
    Stage stage_ = Stage::OutputPage;
    Clock::time_point answered_;
    Clock::time_point painted_;
};

std::map<std::wstring, std::uintmax_t> FilesIn(const std::filesystem::path& folder) {
    std::map<std::wstring, std::uintmax_t> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        files[entry.path().filename().wstring()] = entry.file_size(error);
    }
    return files;
}

int Walk(CWizardApp& application, int argc, char** argv) {
    const std::string source = argv[1];
    const std::string output = argv[2];
    CopyWalk walk(source, output);
    {
        const Win32PaintWatch watch([&walk] { return walk.Step(); }, kTimeLimitMilliseconds);
        RunProgram(application, argc, argv);
    }
    if (!walk.Done()) {
        std::fputs("the program ended before the settings page was painted\n", stderr);
        return 1;
    }
    if (FilesIn(WideFromText(source)) != FilesIn(WideFromText(output))) {
        std::fputs("the output folder does not hold the source's files\n", stderr);
        return 1;
    }
    std::printf("answer to settings page painted %.2f ms\n", walk.Milliseconds());
    return 0;
}

}  // namespace
}  // namespace kitforge

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: copy_probe_win32 SOURCE OUTPUT\n", stderr);
        return 2;
    }
    static kitforge::CWizardApp application;
    return kitforge::Walk(application, argc, argv);
}
