#pragma once

#include "platform/DataExchange.h"
#include "platform/Geometry.h"
#include "platform/Notify.h"
#include "platform/WindowsNames.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kitforge {

class ControlHook;
class DialogWindow;

// GetDlgItemText and SetDlgItemText are <windows.h> macros: see platform/WindowsNames.h.
#ifdef GetDlgItemText
#define KITFORGE_FORWARD_GET_DLG_ITEM_TEXT
#endif
#ifdef SetDlgItemText
#define KITFORGE_FORWARD_SET_DLG_ITEM_TEXT
#endif
#pragma push_macro("GetDlgItemText")
#pragma push_macro("SetDlgItemText")
#undef GetDlgItemText
#undef SetDlgItemText

// A dialog built from one of the program's templates (FindDialogTemplate). The object outlives its
// window: Create or DoModal makes the window, DestroyWindow (or the destructor) removes it.
// Controls are addressed by their template numbers. A dialog owned by another is destroyed before
// its owner.
class Dialog {
public:
    explicit Dialog(int templateId);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    int TemplateId() const { return templateId_; }

    // Runs the dialog modally and returns the EndDialog result, or -1 when the template is
    // missing. A null owner means the dialog the user is working in, if any.
    int DoModal(Dialog* owner = nullptr);
    // Creates the dialog modeless, owned by owner, and runs OnInitDialog. A dialog made ready
    // by Prepare keeps the window and owner it was given there. False when the template is
    // missing.
    bool Create(Dialog* owner);
    // Makes the window, owned by owner and hidden, without running OnInitDialog: the controls
    // are built ahead of an initialisation that must wait, which Create then runs. Nothing
    // happens when the window exists. False when the template is missing.
    bool Prepare(Dialog* owner);
    bool HasWindow() const { return window_ != nullptr; }
    Dialog* Owner() const { return owner_; }

    void ShowWindow(ShowCommand command);
    bool IsWindowVisible() const;
    Rect GetWindowRect() const;
    void MoveWindow(const Rect& rect);
    // Ends a modal run with the result; a modeless dialog is hidden.
    void EndDialog(int result);
    // Destroys the owned dialogs' windows first (the last created first), then this one's.
    void DestroyWindow();
    // Runs the command later, after the handler running now has returned.
    void PostCommand(int controlId, Notify code);
    void SendClose() { OnClose(); }
    void SendDestroy() { OnDestroy(); }
    void SetIcon(int iconId, bool big);
    bool UpdateData(bool saving);

    std::string GetDlgItemText(int controlId) const;
    void SetDlgItemText(int controlId, std::string_view text);
    void EnableDlgItem(int controlId, bool enable);
    bool IsDlgItemEnabled(int controlId) const;
    void CheckDlgButton(int controlId, int state);
    int IsDlgButtonChecked(int controlId) const;
    void GotoDlgCtrl(int controlId);
    // Selects an edit's whole text without scrolling it.
    void SelectAllText(int controlId);
    // Gives a control a bold copy of its font; false when it reports no font of its own.
    bool MakeFontBold(int controlId);

    // List boxes. Indexes are rows; -1 means none.
    int ListGetCount(int controlId) const;
    int ListAddString(int controlId, std::string_view text);  // new row, or -1 when refused
    int ListDeleteString(int controlId, int row);             // rows left, or -1
    std::intptr_t ListGetItemData(int controlId, int row) const;
    void ListSetItemData(int controlId, int row, std::intptr_t data);
    int ListGetCurSel(int controlId) const;
    void ListSetCurSel(int controlId, int row);
    std::string ListGetText(int controlId, int row) const;

    // Simple combo boxes: the list part works as a list box, plus the edit field.
    int ComboSelectString(int controlId, int startAfter, std::string_view prefix);
    std::int32_t ComboGetEditSel(int controlId) const;  // start low 16 bits, end high 16 bits
    void ComboSetEditSel(int controlId, int start, int end);
    void AttachHook(int controlId, ControlHook* hook);

    // Entry points of the backend.
    void HandleInitDialog();
    void HandleCommand(int controlId, Notify code);
    void HandleClose() { OnClose(); }
    void HandlePaint() { OnPaint(); }
    void HandleWindowGone();

protected:
    // Runs once when the window is made; true sets the focus to the first control with a
    // tab stop.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(DataExchange& exchange);
    // The page's handler table; false hands the command to the default (OK and Cancel).
    virtual bool OnCommand(int controlId, Notify code);
    virtual void OnOK();
    virtual void OnCancel();
    // A close request (close box, Alt+F4): by default queues a Cancel.
    virtual void OnClose();
    virtual void OnDestroy();
    virtual void OnPaint();

private:
    bool MakeWindow(Dialog* owner);
    void Forget(Dialog* owned);

    int templateId_;
    Dialog* owner_ = nullptr;
    std::vector<Dialog*> owned_;
    std::unique_ptr<DialogWindow> window_;

public:
    // A call that <windows.h> renamed to its own spelling of a member's name comes in here.
#ifdef KITFORGE_FORWARD_GET_DLG_ITEM_TEXT
    std::string KITFORGE_WINDOWS_SPELLING(GetDlgItemText)(int controlId) const {
        return GetDlgItemText(controlId);
    }
#endif
#ifdef KITFORGE_FORWARD_SET_DLG_ITEM_TEXT
    void KITFORGE_WINDOWS_SPELLING(SetDlgItemText)(int controlId, std::string_view text) {
        SetDlgItemText(controlId, text);
    }
#endif
};

#pragma pop_macro("SetDlgItemText")
#pragma pop_macro("GetDlgItemText")
#undef KITFORGE_FORWARD_SET_DLG_ITEM_TEXT
#undef KITFORGE_FORWARD_GET_DLG_ITEM_TEXT

}  // namespace kitforge
