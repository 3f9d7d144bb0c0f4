/*
 * Turns a template row into a control whose Qt widget is a child of the dialog widget. MakeControl
 * lets MakeByKind choose the class by the row's kind, then applies what all kinds share: focus
 * policy, enabled state and stacking. The rectangle isn't applied as a position here; it only
 * sizes an icon's picture.
 */
#include "platform/qt/QtControlFactory.h"

#include "platform/DialogTemplate.h"
#include "platform/qt/QtButtonControl.h"
#include "platform/qt/QtComboBoxControl.h"
#include "platform/qt/QtEditControl.h"
#include "platform/qt/QtGroupBox.h"
#include "platform/qt/QtIcons.h"
#include "platform/qt/QtListBoxControl.h"
#include "platform/qt/QtStaticControl.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <charconv>

namespace kitforge {
namespace {

// The edit field of a simple combo box is as high as a single-line edit of the templates.
constexpr int kComboEditHeightUnits = 12;

// Serves kinds that need nothing beyond the base class's operations: group boxes and icons.
class QtPlainControl final : public QtControl {
public:
    using QtControl::QtControl;
};

std::unique_ptr<QtControl> MakePushButton(const ControlTemplate& row, QWidget* parent,
                                          QtControl::Notifier notifier) {
    auto* button = new QPushButton(ToQString(row.text), parent);
    // With autoDefault off, a button doesn't become the default by taking the focus; only the
    // template's style makes it so.
    button->setAutoDefault(false);
    button->setDefault((row.style & style::kDefault) != 0);
    return std::make_unique<QtButtonControl>(row, button, std::move(notifier));
}

std::unique_ptr<QtControl> MakeIcon(const ControlTemplate& row, QWidget* parent, const QRect& rect,
                                    QtControl::Notifier notifier) {
    auto* label = new QLabel(parent);
    int iconId = 0;
    // An icon row carries its resource number as decimal text, so "12" loads icon 12. Text that
    // doesn't start with a number leaves iconId at 0.
    std::from_chars(row.text.data(), row.text.data() + row.text.size(), iconId);
    // The picture is requested as a square of the longer side: a box of 20 by 32 asks for 32 by
    // 32.
    const int side = std::max(rect.width(), rect.height());
    label->setPixmap(IconResource(iconId).pixmap(side, side));
    return std::make_unique<QtPlainControl>(row, label, std::move(notifier));
}

std::unique_ptr<QtControl> MakeByKind(const ControlTemplate& row, QWidget* parent,
                                      const QRect& rect, BaseUnits units,
                                      QtControl::Notifier notifier) {
    // A new kind needs its own case here, because MakeControl uses the returned control at once.
    switch (row.kind) {
        case ControlKind::Static:
            return std::make_unique<QtStaticControl>(row, parent, units.vertical,
                                                     std::move(notifier));
        case ControlKind::Edit:
            if ((row.style & style::kMultiLine) != 0) {
                return std::make_unique<QtMultiLineEditControl>(row, parent, std::move(notifier));
            }
            return std::make_unique<QtEditControl>(row, parent, std::move(notifier));
        case ControlKind::PushButton:
            return MakePushButton(row, parent, std::move(notifier));
        case ControlKind::CheckBox:
            return std::make_unique<QtButtonControl>(
                row, new QCheckBox(ToQString(row.text), parent), std::move(notifier));
        case ControlKind::RadioButton:
            return std::make_unique<QtButtonControl>(
                row, new QRadioButton(ToQString(row.text), parent), std::move(notifier));
        case ControlKind::GroupBox:
            return std::make_unique<QtPlainControl>(
                row, new QtGroupBox(ToQString(row.text), parent), std::move(notifier));
        case ControlKind::ListBox:
            return std::make_unique<QtListBoxControl>(row, parent, std::move(notifier));
        case ControlKind::ComboBox:
            // The field's height is given in dialog units and converted with this dialog's base
            // units, so it grows with the font.
            return std::make_unique<QtComboBoxControl>(
                row, parent, VerticalUnitsToPixels(kComboEditHeightUnits, units),
                std::move(notifier));
        case ControlKind::Icon:
            return MakeIcon(row, parent, rect, std::move(notifier));
    }
    return nullptr;
}

Qt::FocusPolicy FocusPolicyOf(const ControlTemplate& row) {
    switch (row.kind) {
        case ControlKind::Static:
        case ControlKind::GroupBox:
        case ControlKind::Icon:
            return Qt::NoFocus;
        default:
            // A control without a tab stop is skipped by the Tab key but can still be focused with
            // the mouse.
            return (row.style & style::kTabStop) != 0 ? Qt::StrongFocus : Qt::ClickFocus;
    }
}

}  // namespace

std::unique_ptr<QtControl> MakeControl(const ControlTemplate& row, QWidget* dialogWidget,
                                       const QRect& rect, BaseUnits units,
                                       QtControl::Notifier notifier) {
    std::unique_ptr<QtControl> control =
        MakeByKind(row, dialogWidget, rect, units, std::move(notifier));
    // The focus policy goes to the widget that takes the keyboard, while enabling goes to the
    // outer one. For a combo box that is the edit field and the container, and disabling the
    // container disables both of its parts.
    control->FocusWidget()->setFocusPolicy(FocusPolicyOf(row));
    control->Widget()->setEnabled((row.style & style::kDisabled) == 0);
    if (row.kind == ControlKind::GroupBox) {
        // A group box overlaps the controls inside its frame as their sibling. Putting it at the
        // bottom keeps it from covering them or taking their clicks, wherever its row stands in
        // the template.
        control->Widget()->lower();
    }
    return control;
}

}  // namespace kitforge
