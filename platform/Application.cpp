#include "platform/Application.h"

#include "platform/Dialog.h"
#include "platform/DialogWindow.h"
#include "platform/FileSystem.h"
#include "platform/HelpFile.h"
#include "platform/HelpWindow.h"
#include "platform/MessageBox.h"
#include "platform/ProgramPaths.h"

namespace kitforge {
namespace {

// The framework's pointer to the one application object, as every framework keeps one.
Application*& CurrentApplication() {
    static Application* current = nullptr;
    return current;
}

// The help file beside the program; where that is missing, the one that a system layout
// keeps with the program's data.
std::string FindHelpFile(std::string_view programPath) {
    std::string beside = ReplaceExtension(programPath, ".HLP");
    if (IdentityOf(PathFromText(beside))) {
        return beside;
    }
    std::string shared = SharedDataPath(programPath, FileNameOf(beside));
    return IdentityOf(PathFromText(shared)) ? shared : beside;
}

}  // namespace

Application::Application() {
    CurrentApplication() = this;
}

Application::~Application() {
    if (CurrentApplication() == this) {
        CurrentApplication() = nullptr;
    }
}

Application* Application::Current() {
    return CurrentApplication();
}

int Application::Run(std::string_view programPath) {
    programPath_ = std::string(programPath);
    title_ = ProgramTitle(programPath);
    defaultProfileName_ = ReplaceExtension(FileNameOf(programPath), ".INI");
    mainWindow_ = nullptr;
    // Whatever start-up reports, the program ends when it returns; the exit code carries no
    // meaning for the wizard.
    static_cast<void>(InitInstance());
    return 0;
}

std::string Application::HelpFilePath() const {
    return FindHelpFile(programPath_);
}

// Not const, though it changes no member: it opens and closes the program's help window.
bool Application::WinHelp(unsigned context,  // NOLINT(readability-make-member-function-const)
                          HelpCommand command) {
    if (command == HelpCommand::Quit) {
        CloseHelpWindow();
        return true;
    }
    const auto topic = HelpFile::FindTopic(HelpFilePath(), context);
    if (!topic) {
        ShowWarning("Failed to launch help.");
        return false;
    }
    ShowHelpWindow(*topic);
    return true;
}

void Application::OnHelp() {
    if (Dialog* dialog = ActiveDialog()) {
        WinHelp(kDialogHelpBase + static_cast<unsigned>(dialog->TemplateId()),
                HelpCommand::Context);
    }
}

}  // namespace kitforge
