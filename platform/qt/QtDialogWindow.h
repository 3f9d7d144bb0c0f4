#pragma once

#include "platform/DialogUnits.h"
#include "platform/DialogWindowControls.h"
#include "platform/WindowFrame.h"
#include "platform/qt/QtControl.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class QEventLoop;
class QWidget;

namespace kitforge {

class QtDialogWidget;

// A dialog's window on Qt Widgets: a top-level widget laid out from the template in dialog
// units of the font actually used, owned by the owner dialog's widget so that it stays above
// it. Modal runs are local event loops, so a dialog may be hidden while its run goes on, as
// the first wizard page is.
class QtDialogWindow final : public DialogWindowControls {
public:
    QtDialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate, QtDialogWindow* owner);
    ~QtDialogWindow() override;

    Dialog& OwnerDialog() const { return dialog_; }
    QtDialogWidget* Widget() const;
    BaseUnits Units() const { return units_; }
    QtControl* FindControl(int controlId) const override;
    // Every control, in template order.
    std::span<const std::unique_ptr<QtControl>> Controls() const { return controls_; }
    // The control that a widget of this window belongs to, or null.
    QtControl* ControlOf(const QWidget* widget) const;
    int DefaultButton() const;
    // The most recently shown of the visible dialog windows, or null.
    static QtDialogWindow* TopmostVisible();
    // Every dialog window that exists, in the order they were made.
    static const std::vector<QtDialogWindow*>& All();

    int RunModal() override;
    void EndModal(int result) override;
    bool InModalRun() const override { return loop_ != nullptr; }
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
    void BuildControls(const DialogTemplate& dialogTemplate);
    void NameUnlabelledControls(const DialogTemplate& dialogTemplate);
    void LinkFocusChain();
    void PlaceControls(const std::vector<Rect>& boxes);
    Rect ClientRect() const;
    FrameMargins ExpectedFrameMargins() const;

    Dialog& dialog_;
    QPointer<QtDialogWidget> widget_;
    BaseUnits units_;
    std::vector<std::unique_ptr<QtControl>> controls_;
    QEventLoop* loop_ = nullptr;
    int result_ = 0;
    bool owned_ = false;
    std::optional<int> iconId_;
};

}  // namespace kitforge
