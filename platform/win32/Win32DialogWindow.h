#pragma once

#include "platform/DialogUnits.h"
#include "platform/DialogWindowControls.h"
#include "platform/win32/Win32Control.h"

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

namespace kitforge {

struct ControlTemplate;
class Win32ModalLoop;

// A dialog's window on the Win32 API: made by the dialog manager from an in-memory template in
// the template's font, owned by the owner dialog's window so that it stays above it, and
// hidden until the framework shows it. Modal runs are our own loops (Win32ModalLoop), so a
// dialog may be hidden while its run goes on, as the first wizard page is.
class Win32DialogWindow final : public DialogWindowControls {
public:
    Win32DialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate,
                      Win32DialogWindow* owner);
    ~Win32DialogWindow() override;
    Win32DialogWindow(const Win32DialogWindow&) = delete;
    Win32DialogWindow& operator=(const Win32DialogWindow&) = delete;

    Dialog& OwnerDialog() const { return dialog_; }
    HWND Handle() const { return window_; }
    // The control of that number; null for one the template does not have, and once the
    // window is gone.
    Win32Control* FindControl(int controlId) const override;
    BaseUnits Units() const;

    // The dialog window of a window handle, or null when it is none of ours.
    static Win32DialogWindow* FromHandle(HWND window);
    // The most recently shown of the visible dialog windows, or null.
    static Win32DialogWindow* TopmostVisible();
    // The window of the dialog, else the most recently shown one: what a window that the
    // dialog opens is owned by. Null when no dialog window is there.
    static HWND OwnerHandleFor(const Dialog& dialog);
    // Every dialog window that exists, in the order they were made.
    static const std::vector<Win32DialogWindow*>& All();

    int RunModal() override;
    void EndModal(int result) override;
    bool InModalRun() const override { return modalLoop_ != nullptr; }
    void Show(ShowCommand command) override;
    bool IsVisible() const override;
    Rect WindowRect() const override;
    void Move(const Rect& rect) override;
    void PostCommand(int controlId, Notify code) override;
    void SetIcon(int iconId, bool big) override;
    void FocusFirstTabStop() override;

    void SetText(int controlId, std::string_view text) override;
    void Enable(int controlId, bool enable) override;
    bool IsEnabled(int controlId) const override;
    void Focus(int controlId) override;
    bool MakeBold(int controlId) override;

private:
    static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void HandleControlCommand(int controlId, int code);
    void MakeControls();
    void CenterOverOwner();
    // The controls' boxes in pixels of the client area, in template order, as the dialog
    // manager placed them.
    std::vector<Rect> TemplateBoxes() const;
    void FitLabel(std::size_t index, const std::vector<Rect>& boxes, const RECT& client) const;
    void FitLabels();
    void ShowIcon(int iconId, bool big, UINT dpi);
    std::vector<HWND> DisableOtherWindows() const;

    Dialog& dialog_;
    const DialogTemplate& template_;
    HWND window_ = nullptr;
    HWND ownerWindow_ = nullptr;
    // The control that takes the focus when the dialog, made hidden, is first shown.
    HWND pendingFocus_ = nullptr;
    bool ready_ = false;
    // One a template row, in template order.
    std::vector<std::unique_ptr<Win32Control>> controls_;
    std::vector<HFONT> fonts_;
    // The icons the framework set, large and small, made again at a new DPI.
    std::map<bool, int> iconIds_;
    Win32ModalLoop* modalLoop_ = nullptr;
    // Set by the destructor for a modal run that outlives its window.
    bool* gone_ = nullptr;
};

}  // namespace kitforge
