#pragma once

#include "platform/WindowsNames.h"

#include <string>
#include <string_view>

namespace kitforge {

class Dialog;

enum class HelpCommand { Context, Quit };

// Topic of a dialog's own help, asked for by F1: this base plus the template number.
inline constexpr unsigned kDialogHelpBase = 0x20000;

// WinHelp is a <windows.h> macro: see platform/WindowsNames.h.
#ifdef WinHelp
#define KITFORGE_FORWARD_WIN_HELP
#endif
#pragma push_macro("WinHelp")
#undef WinHelp

// The program's application object. There is one; it is made before start-up and lives until
// the process ends. Run sets the framework's values from the program's path, then calls
// InitInstance once; the program ends when that returns.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();

    virtual bool InitInstance() = 0;
    int Run(std::string_view programPath);

    // The program file's name without its extension: the caption of message boxes.
    const std::string& Title() const { return title_; }
    // The program's path with ".HLP" in place of its extension; where no file is there but
    // one lies in the program's shared data folder (SharedDataPath), that one. Looked up when
    // asked, so that start-up does not wait for the file system.
    std::string HelpFilePath() const;
    const std::string& ProgramPath() const { return programPath_; }
    // The program's file name with ".INI" in place of its extension, until the program
    // names another profile file.
    virtual const std::string& ProfileName() const { return defaultProfileName_; }

    Dialog* MainWindow() const { return mainWindow_; }
    void SetMainWindow(Dialog* dialog) { mainWindow_ = dialog; }

    // Shows a topic of the help file, or tells the help window it is no longer needed. A
    // missing file or topic shows "Failed to launch help." and returns false.
    bool WinHelp(unsigned context, HelpCommand command);
    // F1: the topic of the dialog the user is working in.
    void OnHelp();

private:
    std::string programPath_;
    std::string title_;
    std::string defaultProfileName_;
    Dialog* mainWindow_ = nullptr;

public:
    // A call that <windows.h> renamed to its own spelling of a member's name comes in here.
#ifdef KITFORGE_FORWARD_WIN_HELP
    bool KITFORGE_WINDOWS_SPELLING(WinHelp)(unsigned context, HelpCommand command) {
        return WinHelp(context, command);
    }
#endif
};

#pragma pop_macro("WinHelp")
#undef KITFORGE_FORWARD_WIN_HELP

// Starts the toolkit and runs the application; returns the process's exit code.
int RunProgram(Application& application, int argc, char** argv);

// Lets the program's windows paint while the user-interface thread waits for something else,
// without taking the user's input meanwhile: that stays queued until the wait is over.
void PaintWhileBusy();

}  // namespace kitforge
