#include "platform/win32/Win32DialogTemplate.h"

#include "platform/DialogTemplate.h"
#include "platform/win32/Win32ControlFactory.h"
#include "platform/windows/WideText.h"

#include <charconv>

namespace kitforge {
namespace {

// The extended form's version and signature words.
constexpr WORD kVersion = 1;
constexpr WORD kExtendedSignature = 0xFFFF;
// Marks a class or a title given by number rather than by name.
constexpr WORD kOrdinalMark = 0xFFFF;

// Dialogs start hidden: the framework shows them once their values are in place.
constexpr DWORD kDialogStyle =
    DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;

WORD Short(int value) {
    return static_cast<WORD>(static_cast<short>(value));
}

WORD IconNumber(const ControlTemplate& row) {
    int number = 0;
    std::from_chars(row.text.data(), row.text.data() + row.text.size(), number);
    return static_cast<WORD>(number);
}

}  // namespace

Win32DialogTemplate::Win32DialogTemplate(const DialogTemplate& dialogTemplate) {
    AppendWord(kVersion);
    AppendWord(kExtendedSignature);
    AppendDword(0);  // help context
    AppendDword(0);  // extended style
    AppendDword(kDialogStyle);
    AppendWord(static_cast<WORD>(dialogTemplate.controls.size()));
    AppendWord(0);
    AppendWord(0);
    AppendWord(Short(dialogTemplate.width));
    AppendWord(Short(dialogTemplate.height));
    AppendWord(0);  // no menu
    AppendWord(0);  // the dialog's own class
    AppendText(WideFromText(dialogTemplate.caption));
    AppendWord(static_cast<WORD>(dialogTemplate.pointSize));
    AppendWord(FW_NORMAL);
    AppendWord(MAKEWORD(FALSE, DEFAULT_CHARSET));  // italic, then the character set
    AppendText(WideFromText(dialogTemplate.fontName));

    for (const ControlTemplate& row : dialogTemplate.controls) {
        AlignToDword();
        AppendDword(0);  // help context
        AppendDword(0);  // extended style
        const Win32Control::Blueprint& blueprint = ControlBlueprint(row);
        AppendDword(blueprint.WindowStyle(row));
        AppendWord(Short(row.x));
        AppendWord(Short(row.y));
        AppendWord(Short(row.width));
        AppendWord(Short(row.height));
        AppendDword(static_cast<DWORD>(row.id));
        AppendWord(kOrdinalMark);
        AppendWord(blueprint.classAtom);
        if (blueprint.namesIcon) {
            AppendWord(kOrdinalMark);
            AppendWord(IconNumber(row));
        } else {
            AppendText(WideFromText(row.text));
        }
        AppendWord(0);  // no creation data
    }
}

const DLGTEMPLATE* Win32DialogTemplate::Data() const {
    // The extended form is read through the classic header's type, as the dialog functions
    // take it; they tell the two forms apart by the signature word.
    return reinterpret_cast<const DLGTEMPLATE*>(words_.data());
}

void Win32DialogTemplate::AppendWord(WORD value) {
    words_.push_back(value);
}

void Win32DialogTemplate::AppendDword(DWORD value) {
    AppendWord(LOWORD(value));
    AppendWord(HIWORD(value));
}

void Win32DialogTemplate::AppendText(std::wstring_view text) {
    for (const wchar_t unit : text) {
        AppendWord(static_cast<WORD>(unit));
    }
    AppendWord(0);
}

void Win32DialogTemplate::AlignToDword() {
    if (words_.size() % 2 != 0) {
        AppendWord(0);
    }
}

}  // namespace kitforge
