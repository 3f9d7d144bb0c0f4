#pragma once

#include <QWidget>

#include <memory>
#include <vector>

namespace kitforge {

class QtControl;
class QtDialogWindow;

// The top-level widget of a dialog. It hands painting and close requests to its window, and
// outlives it briefly: the window may go inside one of the widget's own event handlers, so
// the widget is deleted later and only forgets its window at once.
class QtDialogWidget final : public QWidget {
public:
    QtDialogWidget(QtDialogWindow* window, QWidget* owner);
    ~QtDialogWidget() override;
    QtDialogWidget(const QtDialogWidget&) = delete;
    QtDialogWidget& operator=(const QtDialogWidget&) = delete;

    QtDialogWindow* Window() const { return window_; }
    void ForgetWindow() { window_ = nullptr; }
    // Keeps the controls of a window that is gone until the widget itself goes.
    void AdoptControls(std::vector<std::unique_ptr<QtControl>> controls);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QtDialogWindow* window_;
    std::vector<std::unique_ptr<QtControl>> orphans_;
};

// The dialog window of a widget inside a dialog, or null.
QtDialogWindow* DialogWindowOf(const QWidget* widget);

}  // namespace kitforge
