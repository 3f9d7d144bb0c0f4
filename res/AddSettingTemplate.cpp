/*
 * Lays out the Add Setting dialog as constant data: style combinations and texts feed a table of
 * controls, which the template takes in with its size and font. The table's order is also the Tab
 * order, from the combo box to OK and then Cancel. Control numbers are unique within one template
 * only: 1057, 1058 and 1065 also occur on the settings page.
 */
#include "res/AddSettingTemplate.h"

#include "platform/Notify.h"

namespace kitforge {
namespace {

using enum ControlKind;
using namespace style;

constexpr unsigned kButton = kTabStop;
constexpr unsigned kDefaultButton = kTabStop | kDefault;
// The combo's edit field does not scroll: a typed name can be only as long as the field is wide.
constexpr unsigned kCombo = kVScroll | kTabStop;
// No kTabStop here or in kDescription, so Tab passes over the fields that only show the chosen
// setting.
constexpr unsigned kNameField = kReadOnly | kBorder | kAutoHScroll;
// Without kAutoHScroll the text wraps at the field's edge and scrolls downwards.
constexpr unsigned kDescription = kMultiLine | kReadOnly | kVScroll | kAutoVScroll | kBorder;

constexpr std::string_view kComboLabel = "Name of Morvik setting to add:";
constexpr std::string_view kNameLabel = "Setting name in Morvik.ini file:";
constexpr std::string_view kNote =
    "NOTE: The list to the right displays some Morvik settings that you may wish to customize. "
    "You can also enter the name of any setting that's not already on the list.";

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                           text              x    y    w   h  style
    {ComboBox,   IDC_ADD_SETTING_COMBO,       "",             141,   4, 128, 76, kCombo},
    {Edit,       IDC_ADD_SETTING_NAME,        "",             141,  88, 128, 14, kNameField},
    {Static,     kNoControlId,                kComboLabel,     16,   8, 111,  8, kNone},
    {PushButton, kIdOk,                       "OK",            64, 156,  40, 14, kDefaultButton},
    {PushButton, kIdCancel,                   "Cancel",       180, 156,  40, 14, kButton},
    {Edit,       IDC_ADD_SETTING_DESCRIPTION, "",              16, 108, 252, 40, kDescription},
    {Static,     kNoControlId,                kNote,           20,  24, 111, 44, kNone},
    {Static,     kNoControlId,                "Description:",  16,  96,  38,  8, kNone},
    {Static,     kNoControlId,                kNameLabel,     141,  80,  96,  8, kNone},
    {GroupBox,   kNoControlId,                "",              16,  16, 120, 60, kNone},
};
// clang-format on

}  // namespace

// A namespace-scope constexpr has internal linkage by default; the header's extern declaration,
// seen first, lets other files link to it.
constexpr DialogTemplate kAddSettingTemplate{
    .id = IDD_ADD_SETTING,
    .caption = "Add Setting",
    .width = 288,
    .height = 177,
    .fontName = kDialogFontName,
    .pointSize = kDialogPointSize,
    .controls = kControls,
};

}  // namespace kitforge
