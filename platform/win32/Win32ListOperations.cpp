#include "platform/win32/Win32ListOperations.h"

#include "platform/DialogTemplate.h"
#include "platform/windows/WideText.h"

#include <algorithm>

namespace kitforge {

// Of fills this by position. All members are UINT, so a swapped pair would compile and send the
// wrong message.
struct Win32ListOperations::Messages {
    UINT count;
    UINT add;
    UINT remove;
    UINT getData;
    UINT setData;
    UINT getSelection;
    UINT setSelection;
    UINT textLength;
    UINT text;
};

std::optional<Win32ListOperations> Win32ListOperations::Of(HWND control,
                                                           const ControlTemplate* row) {
    static constexpr Messages kListBox{LB_GETCOUNT,    LB_ADDSTRING,   LB_DELETESTRING,
                                       LB_GETITEMDATA, LB_SETITEMDATA, LB_GETCURSEL,
                                       LB_SETCURSEL,   LB_GETTEXTLEN,  LB_GETTEXT};
    static constexpr Messages kComboBox{CB_GETCOUNT,    CB_ADDSTRING,    CB_DELETESTRING,
                                        CB_GETITEMDATA, CB_SETITEMDATA,  CB_GETCURSEL,
                                        CB_SETCURSEL,   CB_GETLBTEXTLEN, CB_GETLBTEXT};
    if (control == nullptr || row == nullptr) {
        return std::nullopt;
    }
    if (row->kind == ControlKind::ListBox) {
        return Win32ListOperations(control, kListBox);
    }
    if (row->kind == ControlKind::ComboBox) {
        return Win32ListOperations(control, kComboBox);
    }
    return std::nullopt;
}

int Win32ListOperations::Count() const {
    return static_cast<int>(SendMessageW(control_, messages_->count, 0, 0));
}

int Win32ListOperations::Add(std::string_view text) const {
    const std::wstring wide = WideFromText(text);
    const auto row = static_cast<int>(
        SendMessageW(control_, messages_->add, 0, reinterpret_cast<LPARAM>(wide.c_str())));
    // A sorting control returns the row where the text landed, which need not be the last. Its
    // separate out-of-space code also becomes -1.
    return row < 0 ? -1 : row;
}

// Returns how many rows are left, so deleting one of three gives 2.
int Win32ListOperations::Delete(int row) const {
    if (row < 0) {
        return -1;
    }
    const auto left =
        static_cast<int>(SendMessageW(control_, messages_->remove, static_cast<WPARAM>(row), 0));
    return left < 0 ? -1 : left;
}

// A stored value of -1 looks the same as a row that does not exist.
std::intptr_t Win32ListOperations::Data(int row) const {
    if (row < 0 || row >= Count()) {
        return -1;
    }
    return SendMessageW(control_, messages_->getData, static_cast<WPARAM>(row), 0);
}

void Win32ListOperations::SetData(int row, std::intptr_t data) const {
    // A row past the end is left for the control to refuse, and its error is dropped.
    if (row >= 0) {
        SendMessageW(control_, messages_->setData, static_cast<WPARAM>(row), data);
    }
}

int Win32ListOperations::CurSel() const {
    const auto row = static_cast<int>(SendMessageW(control_, messages_->getSelection, 0, 0));
    return row < 0 ? -1 : row;
}

void Win32ListOperations::SetCurSel(int row) const {
    // -1 clears the selection, so with three rows, row 3 deselects just as a negative one does.
    // The control sends no selection-change notification for this message.
    const WPARAM which =
        row >= 0 && row < Count() ? static_cast<WPARAM>(row) : static_cast<WPARAM>(-1);
    SendMessageW(control_, messages_->setSelection, which, 0);
}

std::string Win32ListOperations::Text(int row) const {
    if (row < 0) {
        return {};
    }
    const auto length = static_cast<int>(
        SendMessageW(control_, messages_->textLength, static_cast<WPARAM>(row), 0));
    if (length < 0) {
        return {};
    }
    // The reported length leaves out the terminating null that the control writes: a length of 5
    // needs 6 units.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied =
        static_cast<int>(SendMessageW(control_, messages_->text, static_cast<WPARAM>(row),
                                      reinterpret_cast<LPARAM>(text.data())));
    // The reported length may exceed the real text, so the copied count decides; a failed copy
    // gives -1, clamped to an empty text.
    text.resize(static_cast<std::size_t>(std::clamp(copied, 0, length)));
    return TextFromWide(text);
}

}  // namespace kitforge
