#pragma once

#include "platform/DialogControl.h"
#include "platform/Notify.h"

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kitforge {

class ControlHook;
struct ControlTemplate;

// One control of a dialog window: the window that the dialog manager made from its template
// row, which its kind's class drives through that kind's own messages. The object lives as
// long as its dialog window; the control's window belongs to the dialog.
class Win32Control : public DialogControl {
public:
    // A template style bit and the window style it stands for.
    struct StyleRow {
        unsigned bit;
        DWORD value;
    };

    // What the dialog template says to make a kind's window: the atom of its predefined class,
    // the window style it always has, its rows for the template's style bits, and whether the
    // row's text names an icon by number instead of being the window's text.
    struct Blueprint {
        WORD classAtom;
        DWORD always;
        std::span<const StyleRow> rows;
        bool namesIcon = false;

        // The window style of a row of the kind, with what every kind's window takes.
        DWORD WindowStyle(const ControlTemplate& row) const;
    };

    // A notification code of the kind and what the program is told of it.
    struct NotifyRow {
        int code;
        Notify notify;
    };

    // notifications: the codes the kind reports; any other reaches the program as nothing.
    Win32Control(HWND handle, const ControlTemplate& row,
                 std::span<const NotifyRow> notifications = {});
    ~Win32Control() override = default;
    Win32Control(const Win32Control&) = delete;
    Win32Control& operator=(const Win32Control&) = delete;

    const ControlTemplate& Row() const { return row_; }
    int Id() const;
    HWND Handle() const { return handle_; }
    // The window where the control's keys arrive.
    virtual HWND KeyWindow() const { return handle_; }
    // Shows the hook every key pressed in the key window; a null hook ends that.
    void SetHook(ControlHook* hook) override;

    // What the program is told of a notification code that the control sent to its dialog,
    // once the kind has done its own part of it. Nothing for a code the kind does not report,
    // for one the kind keeps, and for every code while the program changes the control.
    std::optional<Notify> Notified(int code);

    // Fits the control's box to its text where the kind's text may outgrow the box that the
    // template gives it, no further than runOnLimit (in the client area: x to the right, y
    // below), where the next control stands. rect is the box in the dialog's client area, as
    // the template places it. The other kinds keep their box.
    virtual void FitText(const RECT& /*rect*/, POINT /*runOnLimit*/) {}
    // True for a kind whose box is fitted to its text again each time the program sets it.
    virtual bool RefitsOnSetText() const { return false; }

    // The window's text, as every kind of window holds one.
    std::string Text() const override;
    void SetText(std::string_view text) override;

protected:
    // Holds the control's notifications back while the program changes it: a change the
    // program makes is none the user made.
    class QuietChanges {
    public:
        explicit QuietChanges(Win32Control& control)
            : changing_(control.programChanging_), was_(changing_) {
            changing_ = true;
        }
        ~QuietChanges() { changing_ = was_; }
        QuietChanges(const QuietChanges&) = delete;
        QuietChanges& operator=(const QuietChanges&) = delete;

    private:
        bool& changing_;
        bool was_;
    };

    // The kind's own part of a notification that the program is about to be told of; true
    // keeps it from the program.
    virtual bool KeepsNotification(Notify /*code*/) { return false; }

private:
    HWND handle_;
    const ControlTemplate& row_;
    std::span<const NotifyRow> notifications_;
    bool programChanging_ = false;
};

}  // namespace kitforge
