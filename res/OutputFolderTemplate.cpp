/*
 * Lays out the first wizard page as constant data: a title, the output folder field with its
 * Browse button, and the button row. Back and Finish are present but disabled, so the row looks
 * the same as on the other pages. The title stands late in the table although it is drawn at the
 * top, since position comes from the coordinates and not from the order.
 */
#include "res/OutputFolderTemplate.h"

#include "platform/Notify.h"

namespace kitforge {
namespace {

using enum ControlKind;
using namespace style;

constexpr unsigned kButton = kTabStop;
constexpr unsigned kDefaultButton = kTabStop | kDefault;
constexpr unsigned kField = kBorder | kTabStop | kAutoHScroll;

// Rewording must keep the "%s", which the page replaces before the title makes sense to the user.
constexpr std::string_view kTitle = "Welcome to the Morvik %s License Installer Creation Utility";
constexpr std::string_view kFolderLabel = "Output folder for the new installer files:";
// F is also the mnemonic of Finish, which is disabled here, so Alt+F reaches Browse.
constexpr std::string_view kBrowseText = "Browse for &Folder...";

// The label comes first, so the focus starts in the folder field.
// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                 text            x    y    w   h  style
    {Static,     kNoControlId,      kFolderLabel,  12,  75, 120, 12, kNone},
    {Edit,       IDC_OUTPUT_FOLDER, "",           140,  72, 159, 15, kField},
    {PushButton, IDC_BROWSE_OUTPUT, kBrowseText,  304,  72,  68, 16, kButton},
    {PushButton, IDC_BACK,          "< &Back",     10, 171,  64, 22, kButton | kDisabled},
    {PushButton, IDC_NEXT,          "&Next >",     74, 171,  64, 22, kDefaultButton},
    {PushButton, kIdCancel,         "Cancel",     232, 171,  64, 22, kButton},
    {PushButton, IDC_HELP_OUTPUT,   "Help",       311, 171,  64, 22, kButton},
    {Static,     IDC_TITLE,         kTitle,        12,  24, 364, 18, kCenter},
    {PushButton, IDC_FINISH,        "&Finish",    153, 171,  64, 22, kButton | kDisabled},
};
// clang-format on

}  // namespace

constexpr DialogTemplate kOutputFolderTemplate{
    .id = IDD_OUTPUT_FOLDER,
    .caption = "Kitforge - Morvik Installer Creation Utility",
    .width = kPageWidth,
    .height = kPageHeight,
    .fontName = kDialogFontName,
    .pointSize = kDialogPointSize,
    .controls = kControls,
};

}  // namespace kitforge
