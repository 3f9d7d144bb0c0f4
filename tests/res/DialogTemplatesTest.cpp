/*
 * Checks the dialog templates and the help file as plain data, without making a window: numbering,
 * bounds, first focus, the bottom row of the pages, the message dialog, and how help topics match
 * the dialogs. Template(), FindControl() and IdsWithStyle() look up the rows, and ReadHelpTopics()
 * turns the help file into a map from context number to topic. The tests walk kAllTemplates or
 * tables of their own, so a new dialog is covered only once it is added there.
 */
#include "platform/DialogTemplate.h"
#include "platform/Notify.h"
#include "res/AddSettingTemplate.h"
#include "res/ComponentsTemplate.h"
#include "res/DialogIds.h"
#include "res/DirectoriesTemplate.h"
#include "res/MessageTemplate.h"
#include "res/OutputFolderTemplate.h"
#include "res/SettingsTemplate.h"
#include "res/SourceFolderTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kitforge {
namespace {

// The numbering, bounds and help tests loop over this list, so a template left out of it escapes
// them.
constexpr int kAllTemplates[] = {IDD_OUTPUT_FOLDER, IDD_SOURCE_FOLDER, IDD_SETTINGS,
                                 IDD_DIRECTORIES,   IDD_COMPONENTS,    IDD_ADD_SETTING,
                                 IDD_MESSAGE};

// An unknown number is recorded as a failure, and kMessageTemplate takes its place so that the
// caller still gets a valid reference and can go on.
const DialogTemplate& Template(int templateId) {
    const DialogTemplate* found = FindDialogTemplate(templateId);
    EXPECT_NE(found, nullptr) << "template " << templateId;
    return found != nullptr ? *found : kMessageTemplate;
}

// Gives the first row with this number, or null. The pointer leads into the template's own rows,
// so it is valid as long as they are.
const ControlTemplate* FindControl(const DialogTemplate& dialog, int id) {
    const auto found = std::ranges::find(dialog.controls, id, &ControlTemplate::id);
    return found == dialog.controls.end() ? nullptr : &*found;
}

// A set drops repeats: several unnumbered controls with the style would appear as a single
// kNoControlId.
std::set<int> IdsWithStyle(const DialogTemplate& dialog, unsigned bit) {
    std::set<int> ids;
    for (const ControlTemplate& control : dialog.controls) {
        if ((control.style & bit) != 0) {
            ids.insert(control.id);
        }
    }
    return ids;
}

TEST(DialogTemplates, FindsEachTemplateByItsNumber) {
    struct Case {
        const char* name;
        int id;
        const DialogTemplate* expected;
    };
    const Case cases[] = {
        {"output folder", IDD_OUTPUT_FOLDER, &kOutputFolderTemplate},
        {"source folder", IDD_SOURCE_FOLDER, &kSourceFolderTemplate},
        {"settings", IDD_SETTINGS, &kSettingsTemplate},
        {"directories", IDD_DIRECTORIES, &kDirectoriesTemplate},
        {"components", IDD_COMPONENTS, &kComponentsTemplate},
        {"add setting", IDD_ADD_SETTING, &kAddSettingTemplate},
        {"message", IDD_MESSAGE, &kMessageTemplate},
        {"program icon", IDI_PROGRAM, nullptr},
        {"control number", IDC_BACK, nullptr},
        {"zero", 0, nullptr},
        {"negative", -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DialogTemplate* found = FindDialogTemplate(c.id);
        // Compares addresses, so the lookup must return the template object itself, not an equal
        // copy.
        EXPECT_EQ(found, c.expected);
        if (found != nullptr) {
            EXPECT_EQ(found->id, c.id);
            EXPECT_EQ(found->fontName, "MS Sans Serif");
            EXPECT_EQ(found->pointSize, 8);
        }
    }
}

TEST(DialogTemplates, NumberEachControlAtMostOnce) {
    for (const int templateId : kAllTemplates) {
        SCOPED_TRACE(templateId);
        std::set<int> seen;
        for (const ControlTemplate& control : Template(templateId).controls) {
            // Controls that need no number share kNoControlId, so it alone may repeat. For any
            // other number, a second insert returns false.
            if (control.id != kNoControlId) {
                EXPECT_TRUE(seen.insert(control.id).second) << "control " << control.id;
            }
        }
    }
}

TEST(DialogTemplates, KeepEveryControlInsideTheDialog) {
    for (const int templateId : kAllTemplates) {
        SCOPED_TRACE(templateId);
        const DialogTemplate& dialog = Template(templateId);
        for (const ControlTemplate& control : dialog.controls) {
            SCOPED_TRACE(control.text);
            EXPECT_GE(control.x, 0);
            EXPECT_GE(control.y, 0);
            EXPECT_GT(control.width, 0);
            EXPECT_GT(control.height, 0);
            // A control may touch the edge: in a dialog 388 wide, x 324 with width 64 ends at 388
            // and passes, while x 325 fails.
            EXPECT_LE(control.x + control.width, dialog.width);
            EXPECT_LE(control.y + control.height, dialog.height);
        }
    }
}

// The dialog starts with the focus on the first enabled control that takes it.
TEST(DialogTemplates, StartWithTheFocusOnTheFirstTabStop) {
    struct Case {
        const char* name;
        int templateId;
        int firstFocus;
    };
    const Case cases[] = {
        {"output folder", IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER},
        {"source folder", IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER},
        {"settings", IDD_SETTINGS, IDC_SETTING_LIST},
        {"directories", IDD_DIRECTORIES, IDC_SILENT_INSTALL_DIRECTORY},
        {"components", IDD_COMPONENTS, IDC_INSTALL_TONEBRISK},
        {"add setting", IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO},
        {"message", IDD_MESSAGE, kIdOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& controls = Template(c.templateId).controls;
        // The search goes in row order, so moving a row can change the first focus without any
        // change of style.
        const auto first = std::ranges::find_if(controls, [](const ControlTemplate& control) {
            return (control.style & style::kTabStop) != 0 &&
                   (control.style & style::kDisabled) == 0;
        });
        ASSERT_NE(first, controls.end());
        EXPECT_EQ(first->id, c.firstFocus);
    }
}

TEST(PageTemplates, CarryTheBottomRowWithThePageStates) {
    struct Case {
        const char* name;
        int templateId;
        int helpId;
        int defaultId;
        // The exact set for the whole page: one disabled control more or fewer fails, and an empty
        // set means that none may start disabled.
        std::set<int> disabled;
    };
    const Case cases[] = {
        {"output folder", IDD_OUTPUT_FOLDER, IDC_HELP_OUTPUT, IDC_NEXT, {IDC_BACK, IDC_FINISH}},
        {"source folder", IDD_SOURCE_FOLDER, IDC_HELP_SOURCE, IDC_NEXT, {IDC_FINISH}},
        {"settings", IDD_SETTINGS, IDC_HELP_SETTINGS, IDC_NEXT, {}},
        {"directories", IDD_DIRECTORIES, IDC_HELP_DIRECTORIES, IDC_NEXT, {}},
        {"components", IDD_COMPONENTS, IDC_HELP_COMPONENTS, IDC_FINISH, {IDC_NEXT}},
    };
    struct Button {
        int id;
        std::string_view text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DialogTemplate& page = Template(c.templateId);
        EXPECT_EQ(page.width, 388);
        EXPECT_EQ(page.height, 202);
        EXPECT_TRUE(page.caption.starts_with("Kitforge - ")) << page.caption;
        const Button row[] = {{IDC_BACK, "< &Back"},
                              {IDC_NEXT, "&Next >"},
                              {IDC_FINISH, "&Finish"},
                              {kIdCancel, "Cancel"},
                              {c.helpId, "Help"}};
        int previousRight = 0;
        for (const Button& button : row) {
            SCOPED_TRACE(button.text);
            const ControlTemplate* control = FindControl(page, button.id);
            // Stops the test here, because the lines below dereference the control.
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->kind, ControlKind::PushButton);
            EXPECT_EQ(control->text, button.text);
            EXPECT_EQ(control->y, 171);
            EXPECT_EQ(control->width, 64);
            EXPECT_EQ(control->height, 22);
            // Keeps the buttons in the order of the table and free of overlap, though they may
            // touch: a button at x 100 ends at 164, and the next may start at 164.
            EXPECT_GE(control->x, previousRight);
            previousRight = control->x + control->width;
        }
        // Looks at all controls of the page, not only the bottom row, so a second default button
        // anywhere would fail.
        EXPECT_EQ(IdsWithStyle(page, style::kDefault), std::set<int>{c.defaultId});
        EXPECT_EQ(IdsWithStyle(page, style::kDisabled), c.disabled);
    }
}

TEST(MessageTemplate, ShowsTheQuestionAsTypedBesideTheWarningIcon) {
    const ControlTemplate* text = FindControl(kMessageTemplate, IDC_MESSAGE_TEXT);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->kind, ControlKind::Static);
    // Without this style a static control takes "&" as the mark of an access key, and a folder
    // named "R&D" would show as "RD" with the D underlined.
    EXPECT_NE(text->style & style::kNoPrefix, 0U) << "an \"&\" in a folder name must show";

    const ControlTemplate* icon = FindControl(kMessageTemplate, IDC_MESSAGE_ICON);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->kind, ControlKind::Icon);
    // The row of an icon holds the icon's number as decimal text.
    EXPECT_EQ(icon->text, std::to_string(kWarningIconId));

    // The parentheses keep the comma between the braces from splitting the macro's arguments.
    EXPECT_EQ(IdsWithStyle(kMessageTemplate, style::kTabStop), (std::set<int>{kIdOk, kIdCancel}));
    EXPECT_EQ(IdsWithStyle(kMessageTemplate, style::kDefault), std::set<int>{kIdOk});
    EXPECT_EQ(IdsWithStyle(kAddSettingTemplate, style::kDefault), std::set<int>{kIdOk});
}

TEST(IconText, SpellsTheIconNumberInDecimalAsTheBackendReadsIt) {
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    // One digit, the step to two, a zero inside the number, and the warning icon itself.
    const Case cases[] = {
        {kIconText<0>, "0"},
        {kIconText<9>, "9"},
        {kIconText<10>, "10"},
        {kIconText<105>, "105"},
        {kIconText<kWarningIconId>, "32515"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

struct HelpTopic {
    std::string title;
    bool hasBody = false;
};

// Reads line by line: "@topic N" opens a topic, the next line is its title, and any later line
// that is not empty counts as body. Text before the first topic is ignored. If the file does not
// open, a failure is recorded and the map comes back empty.
std::map<long, HelpTopic> ReadHelpTopics(const char* path) {
    std::ifstream in(path);
    EXPECT_TRUE(in.is_open()) << path;
    std::map<long, HelpTopic> topics;
    HelpTopic* current = nullptr;
    bool wantTitle = false;
    std::string line;
    while (std::getline(in, line)) {
        constexpr std::string_view kTopic = "@topic ";
        // Tested first, so a comment between "@topic" and the title is not taken for the title,
        // and a body made only of comments does not count as one.
        if (line.starts_with('#')) {
            continue;
        }
        if (line.starts_with(kTopic)) {
            // std::from_chars leaves the number as it is when it finds no digits, so a heading
            // without a number is filed under -1.
            long number = -1;
            const char* digits = line.data() + kTopic.size();
            std::from_chars(digits, line.data() + line.size(), number);
            // A repeated number leaves the existing entry in place and is reported; the lines that
            // follow then go to that same entry.
            const auto [entry, inserted] = topics.try_emplace(number);
            EXPECT_TRUE(inserted) << "topic " << number << " twice";
            // Elements of a std::map stay where they are while others are added, so the pointer
            // holds until the next heading replaces it.
            current = &entry->second;
            wantTitle = true;
        } else if (current != nullptr && wantTitle) {
            // Taken even when empty, which leaves the title empty for
            // HasATitledTopicForEveryHelpContext to report.
            current->title = line;
            wantTitle = false;
        } else if (current != nullptr && !line.empty()) {
            current->hasBody = true;
        }
    }
    return topics;
}

TEST(HelpFile, HasATitledTopicForEveryHelpContext) {
    const std::map<long, HelpTopic> topics = ReadHelpTopics(KITFORGE_HELP_FILE);
    std::vector<long> contexts = {3, 4, 5, 6, 7};
    for (const int templateId : kAllTemplates) {
        // 0x20000 is 131072, so a template numbered 101 would need topic 131173.
        contexts.push_back(0x20000L + templateId);  // the F1 topic of each dialog
    }
    for (const long context : contexts) {
        SCOPED_TRACE(context);
        const auto found = topics.find(context);
        // Ends the test at the first missing topic, since the checks below dereference the
        // iterator.
        ASSERT_NE(found, topics.end());
        EXPECT_FALSE(found->second.title.empty());
        EXPECT_TRUE(found->second.hasBody);
    }
}

TEST(HelpFile, GivesEachTopicATitleOfItsOwnThatNoDialogBears) {
    const std::map<long, HelpTopic> topics = ReadHelpTopics(KITFORGE_HELP_FILE);
    std::map<std::string, long> titles;
    for (const int templateId : kAllTemplates) {
        // Captions go in before the topic titles, so one map catches a title shared with a dialog
        // as well as one shared by two topics. Two dialogs with the same caption pass unnoticed
        // here; the first keeps the entry.
        titles.emplace(Template(templateId).caption, templateId);
    }
    for (const auto& [context, topic] : topics) {
        SCOPED_TRACE(context);
        const auto [entry, inserted] = titles.emplace(topic.title, context);
        // The number printed is a template number when the title clashes with a caption, and a
        // help context when it clashes with another topic.
        EXPECT_TRUE(inserted) << "\"" << topic.title << "\" is also the title of " << entry->second;
    }
}

}  // namespace
}  // namespace kitforge
