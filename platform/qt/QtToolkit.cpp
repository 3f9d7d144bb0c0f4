#include "platform/qt/QtToolkit.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace kitforge {
namespace {

// Connecting to the display, the toolkit takes the launcher's start-up notice out of the
// environment, and fontconfig reads the environment as it loads: a read beside a removal may
// miss a variable. With a notice to take, the toolkit loads the configuration itself, later.
std::jthread StartLoadingFontConfiguration() {
    if (qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID") ||
        qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN")) {
        return {};
    }
    return std::jthread([] { static_cast<void>(FcInit()); });
}

}  // namespace

std::filesystem::path QtToolkit::ProgramFile(const char* argument) {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        program = std::filesystem::absolute(argument, error);
    }
    return program;
}

QtToolkit::QtToolkit(int& argc, char** argv)
    : fontConfiguration_(StartLoadingFontConfiguration()), application_(argc, argv) {
    // The toolkit's font database then finds the configuration loaded. Two threads that loaded
    // it at the same time would each load it whole.
    if (fontConfiguration_.joinable()) {
        fontConfiguration_.join();
    }
    QApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace kitforge
