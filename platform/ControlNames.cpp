#include "platform/ControlNames.h"

#include <algorithm>
#include <limits>

namespace kitforge {
namespace {

bool ShowsOwnText(const ControlTemplate& row) {
    return row.kind != ControlKind::Edit && row.kind != ControlKind::ListBox &&
           row.kind != ControlKind::ComboBox;
}

bool IsLabel(const ControlTemplate& row) {
    return row.kind == ControlKind::Static && !row.text.empty();
}

// The templates' one-line fields are 12 to 16 dialog units high.
constexpr int kFirstLineUnits = 14;

// A label beside a control names it only where it stands beside its first line: one beside the
// lower part of a tall list belongs to something else.
bool BesideFirstLine(const ControlTemplate& label, const ControlTemplate& control) {
    const int firstLineEnd = control.y + std::min(control.height, kFirstLineUnits);
    return label.y < firstLineEnd && control.y < label.y + label.height;
}

bool ShareColumns(const ControlTemplate& a, const ControlTemplate& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width;
}

// How far the label stands before the control, in dialog units: left of its first line or
// above it on its columns; the largest number where it stands neither.
int DistanceBefore(const ControlTemplate& label, const ControlTemplate& control) {
    if (BesideFirstLine(label, control) && label.x + label.width <= control.x) {
        return control.x - (label.x + label.width);
    }
    if (ShareColumns(label, control) && label.y + label.height <= control.y) {
        return control.y - (label.y + label.height);
    }
    return std::numeric_limits<int>::max();
}

}  // namespace

std::string WithoutMnemonicMarkers(std::string_view text) {
    std::string said;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        said += text[i];
    }
    return said;
}

std::string_view LabelBefore(std::span<const ControlTemplate> controls, std::size_t index) {
    const ControlTemplate& control = controls[index];
    if (ShowsOwnText(control)) {
        return {};
    }
    if (index > 0 && IsLabel(controls[index - 1])) {
        return controls[index - 1].text;
    }
    std::string_view nearest;
    int nearestDistance = std::numeric_limits<int>::max();
    for (const ControlTemplate& row : controls) {
        if (!IsLabel(row)) {
            continue;
        }
        if (const int distance = DistanceBefore(row, control); distance < nearestDistance) {
            nearest = row.text;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace kitforge
