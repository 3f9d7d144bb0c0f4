/*
 * Lays out the Additional Components wizard page as constant data: a check box, three file fields,
 * three radio buttons and the button row. The table's order sets both the Tab order and which
 * control a label's mnemonic reaches, so each "File #" label stands directly before its field.
 * Moving a row therefore changes keyboard behaviour as well as the listing.
 */
#include "res/ComponentsTemplate.h"

#include "platform/Notify.h"

namespace kitforge {
namespace {

using enum ControlKind;
using namespace style;

constexpr unsigned kButton = kTabStop;
// Goes to Finish here, not to Next as on the pages before.
constexpr unsigned kDefaultButton = kTabStop | kDefault;
constexpr unsigned kCheck = kTabStop;
// kAutoHScroll lets a file name run past the 192 units of the field.
constexpr unsigned kField = kBorder | kTabStop | kAutoHScroll;
// Tab passes over the radio buttons; each is reached by its mnemonic.
constexpr unsigned kRadio = kNone;

// Has no mnemonic, as the fields below it have their own labels with Alt+1 to Alt+3.
constexpr std::string_view kFilesPrompt =
    "Enter the names of any additional files you wish to install along with the standard Morvik "
    "files:";
constexpr std::string_view kModePrompt =
    "How do you want to handle existing files with the same name(s) as the one(s) above?";
// N is also the mnemonic of Next, but that button is disabled on this page, so Alt+N is left to
// this choice.
constexpr std::string_view kNeverText = "&Never overwrite an existing file";
constexpr std::string_view kAlwaysText = "&Always overwrite an existing file";
// As the radio buttons are no Tab stops, dropping the "&" from one of these three texts would
// remove its direct way in by keyboard.
constexpr std::string_view kOlderText = "&Overwrite if the existing file is older";
constexpr std::string_view kTonebriskText = "Install &Tonebrisk";

// The last page: Next has nowhere to go, and Enter finishes the wizard.
// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind       id                     text              x    y    w   h  style
    {CheckBox,    IDC_INSTALL_TONEBRISK, kTonebriskText,  29,   9, 123, 10, kCheck},
    {Static,      IDC_FILES_PROMPT,      kFilesPrompt,    29,  28, 299, 14, kNone},
    {Static,      IDC_FILE1_LABEL,       "File #&1:",     29,  44,  30, 15, kNone},
    {Edit,        IDC_FILE1,             "",              70,  44, 192, 15, kField},
    {Static,      IDC_FILE2_LABEL,       "File #&2:",     29,  63,  30, 15, kNone},
    {Edit,        IDC_FILE2,             "",              70,  64, 192, 15, kField},
    {Static,      IDC_FILE3_LABEL,       "File #&3:",     29,  84,  30, 15, kNone},
    {Edit,        IDC_FILE3,             "",              70,  84, 192, 15, kField},
    {Static,      IDC_MODE_PROMPT,       kModePrompt,     29, 106, 289, 15, kNone},
    {RadioButton, IDC_NEVER_OVERWRITE,   kNeverText,      29, 121, 112, 10, kRadio},
    {RadioButton, IDC_ALWAYS_OVERWRITE,  kAlwaysText,     29, 137, 115, 10, kRadio},
    {RadioButton, IDC_OVERWRITE_OLDER,   kOlderText,      29, 153, 123, 10, kRadio},
    {PushButton,  IDC_BACK,              "< &Back",       10, 171,  64, 22, kButton},
    {PushButton,  IDC_NEXT,              "&Next >",       74, 171,  64, 22, kButton | kDisabled},
    {PushButton,  IDC_FINISH,            "&Finish",      153, 171,  64, 22, kDefaultButton},
    {PushButton,  kIdCancel,             "Cancel",       232, 171,  64, 22, kButton},
    {PushButton,  IDC_HELP_COMPONENTS,   "Help",         311, 171,  64, 22, kButton},
};
// clang-format on

}  // namespace

// The size is the one shared by the wizard pages; the button row fits it, as Help ends at 311 + 64
// = 375 of 388 units across and 171 + 22 = 193 of 202 down.
constexpr DialogTemplate kComponentsTemplate{
    .id = IDD_COMPONENTS,
    .caption = "Kitforge - Additional Components",
    .width = kPageWidth,
    .height = kPageHeight,
    .fontName = kDialogFontName,
    .pointSize = kDialogPointSize,
    .controls = kControls,
};

}  // namespace kitforge
