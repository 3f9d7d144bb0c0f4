/*
 * Lays out the settings wizard page as constant data: the list of settings on the left, the value,
 * name and action buttons in the middle, and the description on the right. The table's order gives
 * the Tab order and ties each label's mnemonic to the control after it, so "&Setting:" leads to
 * the list and "&Value:" to the value field. Some control numbers recur in the Add Setting dialog,
 * so a number means something only together with its dialog.
 */
#include "res/SettingsTemplate.h"

#include "platform/Notify.h"

namespace kitforge {
namespace {

using enum ControlKind;
using namespace style;

constexpr unsigned kButton = kTabStop;
constexpr unsigned kDefaultButton = kTabStop | kDefault;
// Used for the value, the one edit field on this page that can be typed in and reached by Tab.
constexpr unsigned kField = kBorder | kTabStop | kAutoHScroll;
// Without kNotify the list would not tell its dialog about selection changes.
constexpr unsigned kList = kNotify | kVScroll | kBorder | kTabStop;
// The description wraps, so it scrolls only downwards; the name reads like a centred label.
constexpr unsigned kDescription = kMultiLine | kReadOnly | kAutoVScroll | kBorder;
// No border and no Tab stop; kAutoHScroll still lets a long name be scrolled within its 103 units.
constexpr unsigned kNameField = kReadOnly | kCenter | kAutoHScroll;

constexpr std::string_view kDescriptionLabel = "Setting Description:";
// Has no mnemonic, as the name field after it is read-only and outside the Tab order.
constexpr std::string_view kNameLabel = "Setting Name in Morvik.ini:";
constexpr std::string_view kUseDefaultText = "Use &Default Value";
// E is used because D belongs to "Use &Default Value" on the same page.
constexpr std::string_view kDeleteText = "D&elete Setting";

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                       text                 x    y    w    h  style
    {Static,     kNoControlId,            "&Setting:",        10,   6, 118,  15, kCenter},
    {ListBox,    IDC_SETTING_LIST,        "",                 10,  20, 125, 136, kList},
    {Static,     kNoControlId,            "&Value:",         146,   6, 103,  15, kCenter},
    {Edit,       IDC_SETTING_VALUE,       "",                146,  20, 103,  15, kField},
    {Static,     kNoControlId,            kDescriptionLabel, 259,   6, 116,  15, kCenter},
    {Edit,       IDC_SETTING_DESCRIPTION, "",                259,  20, 116, 132, kDescription},
    {PushButton, IDC_USE_DEFAULT,         kUseDefaultText,   144,  88, 103,  15, kButton},
    {PushButton, IDC_ADD_SETTING,         "&Add Setting...", 144, 112, 103,  15, kButton},
    {PushButton, IDC_DELETE_SETTING,      kDeleteText,       144, 136, 103,  15, kButton},
    {Static,     kNoControlId,            kNameLabel,        146,  50, 103,  11, kCenter},
    {Edit,       IDC_SETTING_NAME,        "",                146,  63, 103,  16, kNameField},
    {PushButton, IDC_BACK,                "< &Back",          10, 171,  64,  22, kButton},
    {PushButton, IDC_NEXT,                "&Next >",          74, 171,  64,  22, kDefaultButton},
    {PushButton, IDC_FINISH,              "&Finish",         153, 171,  64,  22, kButton},
    {PushButton, kIdCancel,               "Cancel",          232, 171,  64,  22, kButton},
    {PushButton, IDC_HELP_SETTINGS,       "Help",            311, 171,  64,  22, kButton},
};
// clang-format on

}  // namespace

constexpr DialogTemplate kSettingsTemplate{
    .id = IDD_SETTINGS,
    .caption = "Kitforge - Customize Morvik Settings",
    .width = kPageWidth,
    .height = kPageHeight,
    .fontName = kDialogFontName,
    .pointSize = kDialogPointSize,
    .controls = kControls,
};

}  // namespace kitforge
