#include "res/MessageTemplate.h"

#include "platform/Notify.h"

namespace kitforge {
namespace {

using enum ControlKind;
using namespace style;

constexpr unsigned kButton = kTabStop;
constexpr unsigned kDefaultButton = kTabStop | kDefault;

// The icon names one the program does not have, so the platform shows its warning icon.
// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                text                          x   y    w   h  style
    // No mnemonics here: questions quote folder names, and a folder "R&D" must read "R&D".
    {Static,     IDC_MESSAGE_TEXT, "Error Message",             76,  9, 196, 48, kNoPrefix},
    {PushButton, kIdOk,            "OK",                        67, 72,  40, 14, kDefaultButton},
    {Icon,       IDC_MESSAGE_ICON, kIconText<kWarningIconId>,    8,  8,  20, 20, kNone},
    {PushButton, kIdCancel,        "&Cancel",                  182, 73,  40, 14, kButton},
};
// clang-format on

}  // namespace

constexpr DialogTemplate kMessageTemplate{
    .id = IDD_MESSAGE,
    .caption = "Kitforge",
    .width = 289,
    .height = 98,
    .fontName = kDialogFontName,
    .pointSize = kDialogPointSize,
    .controls = kControls,
};

}  // namespace kitforge
