#include "platform/win32/Win32ControlFactory.h"

#include "platform/DialogTemplate.h"
#include "platform/win32/Win32ButtonControl.h"
#include "platform/win32/Win32ComboBoxControl.h"
#include "platform/win32/Win32EditControl.h"
#include "platform/win32/Win32GroupBox.h"
#include "platform/win32/Win32ListBoxControl.h"
#include "platform/win32/Win32StaticControl.h"

namespace kitforge {
namespace {

// An icon is a static control that names its icon by number instead of carrying a text.
constexpr Win32Control::Blueprint kIconBlueprint{Win32StaticControl::kClassAtom, SS_ICON, {}, true};

class Win32PlainControl final : public Win32Control {
public:
    using Win32Control::Win32Control;
};

}  // namespace

const Win32Control::Blueprint& ControlBlueprint(const ControlTemplate& row) {
    switch (row.kind) {
        case ControlKind::Static:
            return Win32StaticControl::kBlueprint;
        case ControlKind::Edit:
            return Win32EditControl::kBlueprint;
        case ControlKind::PushButton:
            return Win32ButtonControl::kPushButtonBlueprint;
        case ControlKind::CheckBox:
            return Win32ButtonControl::kCheckBoxBlueprint;
        case ControlKind::RadioButton:
            return Win32ButtonControl::kRadioButtonBlueprint;
        case ControlKind::GroupBox:
            return Win32GroupBox::kBlueprint;
        case ControlKind::ListBox:
            return Win32ListBoxControl::kBlueprint;
        case ControlKind::ComboBox:
            return Win32ComboBoxControl::kBlueprint;
        case ControlKind::Icon:
            return kIconBlueprint;
    }
    return Win32StaticControl::kBlueprint;
}

std::unique_ptr<Win32Control> MakeControl(HWND handle, const ControlTemplate& row) {
    switch (row.kind) {
        case ControlKind::Static:
            return std::make_unique<Win32StaticControl>(handle, row);
        case ControlKind::Edit:
            if ((row.style & style::kMultiLine) != 0) {
                return std::make_unique<Win32MultiLineEditControl>(handle, row);
            }
            return std::make_unique<Win32EditControl>(handle, row);
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            return std::make_unique<Win32ButtonControl>(handle, row);
        case ControlKind::GroupBox:
            return std::make_unique<Win32GroupBox>(handle, row);
        case ControlKind::ListBox:
            return std::make_unique<Win32ListBoxControl>(handle, row);
        case ControlKind::ComboBox:
            return std::make_unique<Win32ComboBoxControl>(handle, row);
        case ControlKind::Icon:
            break;
    }
    return std::make_unique<Win32PlainControl>(handle, row);
}

}  // namespace kitforge
