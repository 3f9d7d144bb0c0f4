#include "res/SourceFolderTemplate.h"

#include "platform/Notify.h"

namespace kitforge {
namespace {

using enum ControlKind;
using namespace style;

constexpr unsigned kButton = kTabStop;
constexpr unsigned kDefaultButton = kTabStop | kDefault;
constexpr unsigned kField = kBorder | kTabStop | kAutoHScroll;

constexpr std::string_view kFolderLabel = "Folder containing original &installer files:";
// Shares F with Finish, which this page disables, so the mnemonic reaches Browse.
constexpr std::string_view kBrowseText = "Browse for &Folder...";
// Keep the "%s", which the page fills in. The doubled backslash is C++ escaping; the user reads
// D:\Setup.
constexpr std::string_view kSiteNote =
    "The original installer files are in the Setup directory on the %s license CD-ROM. For "
    "example, if the CD-ROM is in drive D, you should enter D:\\Setup above.";
// Drawn inside the group box below the first note: that one spans 82 to 113, this one 114 to 145,
// and the frame ends at 70 + 79 = 149.
constexpr std::string_view kCopiedNote =
    "If you have already copied the files to the output folder path you specified in the "
    "preceding step, then you can leave the field above blank and proceed by clicking on the "
    "Next button.";

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                 text            x    y    w   h  style
    {Static,     kNoControlId,      kFolderLabel,  12,  34, 120, 10, kNone},
    {Edit,       IDC_SOURCE_FOLDER, "",           140,  32, 159, 15, kField},
    {PushButton, IDC_BROWSE_SOURCE, kBrowseText,  304,  32,  68, 16, kButton},
    {GroupBox,   kNoControlId,      "NOTE",        64,  70, 260, 79, kNone},
    {Static,     IDC_SITE_NOTE,     kSiteNote,     72,  82, 244, 31, kNone},
    {Static,     kNoControlId,      kCopiedNote,   72, 114, 244, 31, kNone},
    {PushButton, IDC_BACK,          "< &Back",     10, 171,  64, 22, kButton},
    {PushButton, IDC_NEXT,          "&Next >",     74, 171,  64, 22, kDefaultButton},
    {PushButton, IDC_FINISH,        "&Finish",    153, 171,  64, 22, kButton | kDisabled},
    {PushButton, kIdCancel,         "Cancel",     232, 171,  64, 22, kButton},
    {PushButton, IDC_HELP_SOURCE,   "Help",       311, 171,  64, 22, kButton},
};
// clang-format on

}  // namespace

constexpr DialogTemplate kSourceFolderTemplate{
    .id = IDD_SOURCE_FOLDER,
    .caption = "Kitforge - Original Installer Folder",
    .width = kPageWidth,
    .height = kPageHeight,
    .fontName = kDialogFontName,
    .pointSize = kDialogPointSize,
    .controls = kControls,
};

}  // namespace kitforge
