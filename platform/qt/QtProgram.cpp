#include "platform/AnsiCodePages.h"
#include "platform/Application.h"
#include "platform/qt/QtToolkit.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kitforge {
namespace {

// The platform the toolkit will load: the one named on the command line or in the
// environment; empty for its own choice.
QByteArray PlatformName(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return argv[i + 1];
        }
    }
    return qgetenv("QT_QPA_PLATFORM");
}

// The variable naming the display that the platform would connect to, when it is not set;
// null when there is one or the platform needs none. Without a display the toolkit ends the
// program with advice to reinstall it.
const char* MissingDisplayVariable(const QByteArray& platform) {
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platform.isEmpty()) {
        return x11 || wayland ? nullptr : "DISPLAY";
    }
    if (platform.startsWith("xcb")) {
        return x11 ? nullptr : "DISPLAY";
    }
    if (platform.startsWith("wayland")) {
        return wayland ? nullptr : "WAYLAND_DISPLAY";
    }
    return nullptr;
}

// The code page variable's text when it is set but names no code page; null otherwise. The
// options file would otherwise be written in the locale's code page, not the one asked for.
const char* UnknownCodePage() {
    const char* setting = std::getenv(kCodePageVariable);
    return setting != nullptr && !ParseCodePage(setting) ? setting : nullptr;
}

}  // namespace

int RunProgram(Application& application, int argc, char** argv) {
    if (const char* setting = UnknownCodePage()) {
        std::fprintf(stderr,
                     "%s: %s is \"%s\", which is no ANSI code page of Windows; set it to one of "
                     "874, 932, 936, 949, 950, 1250 to 1258 and 65001, or unset it to take the "
                     "locale's\n",
                     argv[0], kCodePageVariable, setting);
        return 1;
    }
    if (const char* variable = MissingDisplayVariable(PlatformName(argc, argv))) {
        std::fprintf(stderr,
                     "%s: no display to show the wizard on (%s is not set); start it in a "
                     "desktop session, or under Xvfb: xvfb-run -a %s\n",
                     argv[0], variable, argv[0]);
        return 1;
    }
    QtToolkit toolkit(argc, argv);
    const int exitCode = application.Run(QtToolkit::ProgramFile(argv[0]).string());
    // Windows destroyed during the last handlers are deleted before the toolkit goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return exitCode;
}

}  // namespace kitforge
