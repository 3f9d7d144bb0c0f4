#pragma once

#include "platform/qt/QtControl.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace kitforge {

// A single-line edit. Every change of its text, typed or set, is reported as Change.
class QtEditControl final : public QtControl {
public:
    QtEditControl(const ControlTemplate& row, QWidget* parent, Notifier notifier);

    std::string Text() const override;
    void SetText(std::string_view text) override;
    void SelectAll() override;

private:
    QLineEdit* Edit() const;
};

// A multi-line edit; the templates use it read-only, for descriptions.
class QtMultiLineEditControl final : public QtControl {
public:
    QtMultiLineEditControl(const ControlTemplate& row, QWidget* parent, Notifier notifier);

    std::string Text() const override;
    void SetText(std::string_view text) override;
    void SelectAll() override;

private:
    QPlainTextEdit* Edit() const;
};

}  // namespace kitforge
