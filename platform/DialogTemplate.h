#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace kitforge {

// What a control of a dialog template is. The backend builds one widget of that kind.
enum class ControlKind {
    Static,  // text label
    Edit,    // single- or multi-line edit field
    PushButton,
    CheckBox,     // automatic check box
    RadioButton,  // automatic radio button
    GroupBox,
    ListBox,
    ComboBox,  // simple combo box: edit field with its list always shown
    Icon,      // static icon; the text names the icon resource by number
};

// Control style bits. Only what the templates use; the names follow the classic resource styles.
namespace style {
inline constexpr unsigned kNone = 0;
inline constexpr unsigned kDisabled = 1U << 0;
inline constexpr unsigned kTabStop = 1U << 1;
inline constexpr unsigned kDefault = 1U << 2;      // the dialog's default push button
inline constexpr unsigned kCenter = 1U << 3;       // centred text (static or edit)
inline constexpr unsigned kNoPrefix = 1U << 4;     // static: "&" is shown, not a mnemonic
inline constexpr unsigned kAutoHScroll = 1U << 5;  // edit scrolls; without it text must fit
inline constexpr unsigned kBorder = 1U << 6;
inline constexpr unsigned kMultiLine = 1U << 7;
inline constexpr unsigned kReadOnly = 1U << 8;
inline constexpr unsigned kVScroll = 1U << 9;  // vertical scroll bar
inline constexpr unsigned kAutoVScroll = 1U << 10;
inline constexpr unsigned kNotify = 1U << 11;  // list box reports selection changes
inline constexpr unsigned kSort = 1U << 12;    // list sorted (no template uses it)
}  // namespace style

inline constexpr int kNoControlId = -1;  // IDC_STATIC: a control nobody addresses

// The platform's standard exclamation icon. The program has no icon of its own by this number,
// so an Icon control that names it shows the system's warning symbol.
inline constexpr int kWarningIconId = 32515;

// The digits of a number, for the text of an Icon control, which names its icon in decimal.
template <int IconId>
constexpr auto IconIdDigits() {
    static_assert(IconId >= 0, "icon numbers are not negative");
    constexpr std::size_t count = [] {
        std::size_t digits = 1;
        for (int rest = IconId; rest >= 10; rest /= 10) {
            ++digits;
        }
        return digits;
    }();
    std::array<char, count> digits{};
    int rest = IconId;
    for (std::size_t i = count; i > 0; --i) {
        digits[i - 1] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    return digits;
}

template <int IconId>
inline constexpr auto kIconIdDigits = IconIdDigits<IconId>();

// The text of an Icon control that shows the icon with this number.
template <int IconId>
inline constexpr std::string_view kIconText{kIconIdDigits<IconId>.data(),
                                            kIconIdDigits<IconId>.size()};

// One row of a dialog template. Positions and sizes are dialog units.
struct ControlTemplate {
    ControlKind kind;
    int id;
    std::string_view text;
    int x;
    int y;
    int width;
    int height;
    unsigned style;
};

// A dialog template: the window and its controls in template (and tab) order.
struct DialogTemplate {
    int id;
    std::string_view caption;
    int width;  // dialog units
    int height;
    std::string_view fontName;
    int pointSize;
    std::span<const ControlTemplate> controls;
};

// The program's templates by number; null for a number the program does not have. The program
// defines it, with its resources.
const DialogTemplate* FindDialogTemplate(int templateId);

// The program's icons by number, each the bytes of a PNG picture; empty for a number the program
// does not have. The program defines it, with its resources.
std::span<const unsigned char> FindIconResource(int iconId);

}  // namespace kitforge
