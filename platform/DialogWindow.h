#pragma once

#include "platform/Geometry.h"
#include "platform/Notify.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kitforge {

class ControlHook;
class Dialog;
struct DialogTemplate;

// The backend's window of a dialog: what Dialog needs of the toolkit. Control operations on a
// number the template does not have do nothing and read as empty, zero or -1.
class DialogWindow {
public:
    virtual ~DialogWindow() = default;

    virtual int RunModal() = 0;
    virtual void EndModal(int result) = 0;
    virtual bool InModalRun() const = 0;
    virtual void Show(ShowCommand command) = 0;
    virtual bool IsVisible() const = 0;
    virtual Rect WindowRect() const = 0;
    virtual void Move(const Rect& rect) = 0;
    virtual void PostCommand(int controlId, Notify code) = 0;
    virtual void SetIcon(int iconId, bool big) = 0;
    virtual void FocusFirstTabStop() = 0;

    virtual std::string Text(int controlId) const = 0;
    virtual void SetText(int controlId, std::string_view text) = 0;
    virtual void Enable(int controlId, bool enable) = 0;
    virtual bool IsEnabled(int controlId) const = 0;
    virtual void SetCheck(int controlId, int state) = 0;
    virtual int Check(int controlId) const = 0;
    virtual void Focus(int controlId) = 0;
    virtual void SelectAll(int controlId) = 0;
    virtual bool MakeBold(int controlId) = 0;

    virtual int ListCount(int controlId) const = 0;
    virtual int ListAdd(int controlId, std::string_view text) = 0;
    virtual int ListDelete(int controlId, int row) = 0;
    virtual std::intptr_t ListData(int controlId, int row) const = 0;
    virtual void SetListData(int controlId, int row, std::intptr_t data) = 0;
    virtual int ListCurSel(int controlId) const = 0;
    virtual void SetListCurSel(int controlId, int row) = 0;
    virtual std::string ListText(int controlId, int row) const = 0;

    virtual int ComboSelectString(int controlId, int startAfter, std::string_view prefix) = 0;
    virtual std::int32_t ComboEditSel(int controlId) const = 0;
    virtual void SetComboEditSel(int controlId, int start, int end) = 0;
    virtual void AttachHook(int controlId, ControlHook* hook) = 0;
};

// Makes the window of a dialog from its template, owned by another dialog's window or by none.
std::unique_ptr<DialogWindow> CreateDialogWindow(Dialog& dialog,
                                                 const DialogTemplate& dialogTemplate,
                                                 DialogWindow* owner);

// The dialog whose window the user is working in, or null.
Dialog* ActiveDialog();

}  // namespace kitforge
