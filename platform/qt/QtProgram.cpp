#include "platform/Application.h"

#include <QApplication>

#include <filesystem>
#include <system_error>

namespace kitforge {

int RunProgram(Application& application, int argc, char** argv) {
    QApplication toolkit(argc, argv);
    // The program ends when its start-up returns, not when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        program = std::filesystem::absolute(argv[0], error);
    }
    const int exitCode = application.Run(program.string());
    // Windows destroyed during the last handlers are deleted before the toolkit goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return exitCode;
}

}  // namespace kitforge
