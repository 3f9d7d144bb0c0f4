#include "platform/qt/driver/QtTextRoom.h"

#include "platform/qt/QtControl.h"
#include "platform/qt/QtGroupBox.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace kitforge {
namespace {

// A label draws its plain text with the style, in its contents rectangle, wrapped when it
// wraps words, and with mnemonic markers resolved once it has a buddy.
TextRoom LabelRoom(const QLabel& label) {
    const QRect area = label.contentsRect();
    int flags = static_cast<int>(label.alignment());
    if (label.wordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    if (label.buddy() != nullptr) {
        flags |= Qt::TextShowMnemonic;
    }
    const QRect needed = label.fontMetrics().boundingRect(area, flags, label.text());
    return {needed.size(), area};
}

// A button draws its caption on one line in the contents rectangle that its style gives it.
TextRoom ButtonRoom(const QAbstractButton& button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QRect area = button.style()->subElementRect(contents, &option, &button);
    return {button.fontMetrics().size(Qt::TextShowMnemonic, button.text()), area};
}

TextRoom GroupRoom(const QtGroupBox& group) {
    // The caption may take the box's width less the indent it keeps on each side.
    const QRect caption = group.CaptionRect();
    const QRect area(caption.left(), caption.top(), group.width() - 2 * caption.left(),
                     caption.height());
    return {group.fontMetrics().size(Qt::TextShowMnemonic, group.title()), area};
}

}  // namespace

std::optional<TextRoom> MeasureTextRoom(const QtControl& control) {
    const QWidget* widget = control.Widget();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty()) {
            return std::nullopt;
        }
        return LabelRoom(*label);
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
        return ButtonRoom(*check, QStyle::SE_CheckBoxContents);
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
        return ButtonRoom(*radio, QStyle::SE_RadioButtonContents);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        return ButtonRoom(*button, QStyle::SE_PushButtonContents);
    }
    if (const auto* group = dynamic_cast<const QtGroupBox*>(widget)) {
        if (group->title().isEmpty()) {
            return std::nullopt;
        }
        return GroupRoom(*group);
    }
    return std::nullopt;
}

}  // namespace kitforge
