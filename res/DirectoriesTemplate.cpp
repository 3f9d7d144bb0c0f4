/*
 * Lays out the Directories and Shortcuts wizard page as constant data: three text fields with
 * their labels, three check boxes and the button row. Styles and texts are named first, then used
 * in the control table, which the template takes in with the shared page size and font. The
 * table's order decides the Tab order, so the fields and check boxes come before the buttons.
 */
#include "res/DirectoriesTemplate.h"

#include "platform/Notify.h"

namespace kitforge {
namespace {

using enum ControlKind;
using namespace style;

constexpr unsigned kButton = kTabStop;
// Given to Next, so Enter moves on through the wizard, while Finish remains an ordinary enabled
// button.
constexpr unsigned kDefaultButton = kTabStop | kDefault;
constexpr unsigned kCheck = kTabStop;
// kAutoHScroll lets a path grow longer than the visible 200 units.
constexpr unsigned kField = kBorder | kTabStop | kAutoHScroll;

// A label cannot take the focus, so its mnemonic passes to the next control in the table; the
// label must stay directly before its field.
constexpr std::string_view kSilentLabel = "&Silent Install Directory:";
constexpr std::string_view kSuppressText =
    "Suppress &warnings about inability to update Registry due to insufficient privileges";
constexpr std::string_view kShortcutText = "Create &desktop shortcut to Morvik";
constexpr std::string_view kCaptionLabel = "&Caption to put under shortcut icon:";
// The mnemonic is A because D already belongs to the desktop shortcut check box.
constexpr std::string_view kDataLabel = "D&ata directory:";
constexpr std::string_view kPromptText = "Allow user to &specify data directory";

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                              text             x    y    w   h  style
    {Static,     kNoControlId,                   kSilentLabel,   32,   7,  72, 15, kNone},
    {Edit,       IDC_SILENT_INSTALL_DIRECTORY,   "",            155,   7, 200, 15, kField},
    {CheckBox,   IDC_SUPPRESS_REGISTRY_WARNINGS, kSuppressText,  32,  34, 268, 10, kCheck},
    {CheckBox,   IDC_CREATE_SHORTCUT,            kShortcutText,  32,  70, 124, 10, kCheck},
    {Static,     kNoControlId,                   kCaptionLabel,  32,  82, 118, 15, kNone},
    {Edit,       IDC_SHORTCUT_CAPTION,           "",            155,  82, 110, 15, kField},
    {Static,     kNoControlId,                   kDataLabel,     32, 106,  65, 15, kNone},
    {Edit,       IDC_DATA_DIRECTORY,             "",            155, 106, 200, 15, kField},
    {CheckBox,   IDC_PROMPT_DATA_DIRECTORY,      kPromptText,    32, 121, 153, 15, kCheck},
    {PushButton, IDC_BACK,                       "< &Back",      10, 171,  64, 22, kButton},
    {PushButton, IDC_NEXT,                       "&Next >",      74, 171,  64, 22, kDefaultButton},
    {PushButton, IDC_FINISH,                     "&Finish",     153, 171,  64, 22, kButton},
    {PushButton, kIdCancel,                      "Cancel",      232, 171,  64, 22, kButton},
    {PushButton, IDC_HELP_DIRECTORIES,           "Help",        311, 171,  64, 22, kButton},
};
// clang-format on

}  // namespace

// Designated initializers have to follow the order in which DialogTemplate declares its members,
// or the code does not compile.
constexpr DialogTemplate kDirectoriesTemplate{
    .id = IDD_DIRECTORIES,
    .caption = "Kitforge - Directories and Shortcuts",
    .width = kPageWidth,
    .height = kPageHeight,
    .fontName = kDialogFontName,
    .pointSize = kDialogPointSize,
    .controls = kControls,
};

}  // namespace kitforge
