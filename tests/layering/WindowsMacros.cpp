// Compiled with the Windows cross compiler, never run. <windows.h> comes first, with UNICODE, so
// GetDlgItemText, SetDlgItemText, GetWindowText, SetWindowText, WinHelp and ReplaceText are
// macros for their wide functions when the framework's headers are read. Every call below
// must still reach the framework's member, and the macros must be as Windows left them.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

// The framework's headers, read with the macros defined.
#include "platform/Application.h"
#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/Driver.h"
#include "platform/Notify.h"
#include "res/AddSettingTemplate.h"
#include "res/ComponentsTemplate.h"
#include "res/DialogIds.h"
#include "res/DirectoriesTemplate.h"
#include "res/MessageTemplate.h"
#include "res/OutputFolderTemplate.h"
#include "res/SettingsTemplate.h"
#include "res/SourceFolderTemplate.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#if !defined(GetDlgItemText) || !defined(SetDlgItemText) || !defined(GetWindowText) || \
    !defined(SetWindowText) || !defined(WinHelp) || !defined(ReplaceText)
#error "the framework's headers must give <windows.h>'s macros back"
#endif

namespace kitforge {

// With the macros out of the way, the members have their own names here too: the ones that a
// translation unit without <windows.h> declares, defines and links against.
#pragma push_macro("GetDlgItemText")
#pragma push_macro("SetDlgItemText")
#pragma push_macro("GetWindowText")
#pragma push_macro("SetWindowText")
#pragma push_macro("WinHelp")
#pragma push_macro("ReplaceText")
#undef GetDlgItemText
#undef SetDlgItemText
#undef GetWindowText
#undef SetWindowText
#undef WinHelp
#undef ReplaceText
static_assert(
    std::is_same_v<decltype(&Dialog::GetDlgItemText), std::string (Dialog::*)(int) const>);
static_assert(
    std::is_same_v<decltype(&Dialog::SetDlgItemText), void (Dialog::*)(int, std::string_view)>);
static_assert(
    std::is_same_v<decltype(&ComboBox::GetWindowText), std::string (ComboBox::*)() const>);
static_assert(
    std::is_same_v<decltype(&ComboBox::SetWindowText), void (ComboBox::*)(std::string_view)>);
static_assert(
    std::is_same_v<decltype(&Application::WinHelp), bool (Application::*)(unsigned, HelpCommand)>);
static_assert(std::is_same_v<decltype(&Driver::ReplaceText), void (*)(int, int, std::string_view)>);
#pragma pop_macro("ReplaceText")
#pragma pop_macro("WinHelp")
#pragma pop_macro("SetWindowText")
#pragma pop_macro("GetWindowText")
#pragma pop_macro("SetDlgItemText")
#pragma pop_macro("GetDlgItemText")

// Written with the macros in force, a call gets the framework's result, where the Windows
// functions of these names give UINT, BOOL or HWND.
static_assert(
    std::is_same_v<decltype(std::declval<const Dialog&>().GetDlgItemText(5)), std::string>);
static_assert(
    std::is_same_v<decltype(std::declval<const ComboBox&>().GetWindowText()), std::string>);
static_assert(std::is_same_v<decltype(std::declval<Application&>().WinHelp(kDialogHelpBase,
                                                                           HelpCommand::Context)),
                             bool>);

// A page calls its dialog's members without naming the class, as the program's pages do.
class RenamedCallsPage final : public Dialog {
public:
    RenamedCallsPage() : Dialog(IDD_OUTPUT_FOLDER) {}

    void CopyTitle() { SetDlgItemText(IDC_OUTPUT_FOLDER, GetDlgItemText(IDC_TITLE)); }
};

void CallEveryRenamedMember(Dialog& dialog, RenamedCallsPage& page, ComboBox& combo,
                            Application& application) {
    const std::string text = dialog.GetDlgItemText(IDC_OUTPUT_FOLDER);
    dialog.SetDlgItemText(IDC_OUTPUT_FOLDER, text);
    page.CopyTitle();
    combo.SetWindowText(combo.GetWindowText());
    if (!application.WinHelp(kDialogHelpBase + IDD_OUTPUT_FOLDER, HelpCommand::Context)) {
        dialog.EndDialog(kIdCancel);
    }
    Driver::ReplaceText(IDD_ADD_SETTING, IDC_ADD_SETTING_NAME, text);
    Driver::Click(IDD_ADD_SETTING, kIdOk);
    dialog.SetIcon(kWarningIconId, false);
}

}  // namespace kitforge
