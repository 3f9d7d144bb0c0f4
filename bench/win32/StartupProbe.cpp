// The real Windows program's start, ended as soon as its first page is shown and painted: the
// same steps as the program's own run, with a watch that then presses the page's Cancel.

#include "app/CWizardApp.h"
#include "bench/win32/Win32PaintWatch.h"
#include "platform/Dialog.h"
#include "platform/Notify.h"
#include "platform/win32/Win32DialogWindow.h"

#include <windows.h>

namespace kitforge {
namespace {

constexpr DWORD kTimeLimitMilliseconds = 20000;

int Probe(CWizardApp& application, int argc, char** argv) {
    const Win32PaintWatch watch(
        [&application] {
            const Dialog* page = application.MainWindow();
            HWND window = page != nullptr ? Win32DialogWindow::OwnerHandleFor(*page) : nullptr;
            if (!Win32PaintWatch::IsPainted(window)) {
                return false;
            }
            Win32PaintWatch::Click(window, kIdCancel);
            return true;
        },
        kTimeLimitMilliseconds);
    return RunProgram(application, argc, argv);
}

}  // namespace
}  // namespace kitforge

int main(int argc, char** argv) {
    static kitforge::CWizardApp application;
    return kitforge::Probe(application, argc, argv);
}
