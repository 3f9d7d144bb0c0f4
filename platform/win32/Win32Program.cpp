#include "platform/Application.h"
#include "platform/win32/Win32ModulePath.h"

#include <windows.h>
#include <commctrl.h>

namespace kitforge {

int RunProgram(Application& application, int /*argc*/, char** /*argv*/) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS;
    InitCommonControlsEx(&controls);
    return application.Run(ModulePath());
}

}  // namespace kitforge
