#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kitforge {

// One paragraph of a topic, its lines joined into one text that the window wraps itself.
struct HelpParagraph {
    int indent = 0;       // columns the file indents the paragraph by
    int markerWidth = 0;  // a list item's marker ("1. ", "- ") with its blanks; 0 for no item
    bool spaced = false;  // a blank line stands before it in the file
    std::string text;     // the marker included

    bool operator==(const HelpParagraph&) const = default;
};

struct HelpTopic {
    unsigned context = 0;
    std::string title;
    std::vector<HelpParagraph> paragraphs;
};

// The program's help file: plain text, "#" lines are comments, and each topic starts with a
// line "@topic N" followed by its title line and its body. The body is written hard-wrapped:
// a line continues the paragraph above it when it is indented to the column where that
// paragraph's text starts (past a list item's marker). A blank line, a list item or another
// indentation starts a new paragraph.
class HelpFile {
public:
    // The topic with the context number, or nothing when the file cannot be read or has no
    // such topic.
    static std::optional<HelpTopic> FindTopic(const std::string& path, unsigned context);
    static std::optional<HelpTopic> FindTopicInText(std::string_view text, unsigned context);
};

}  // namespace kitforge
