/*
 * Finds one topic in a help text and rebuilds its hard-wrapped body as paragraphs. FindTopic loads
 * the whole file and passes it to FindTopicInText, which scans for the wanted marker, takes the
 * next line that is no comment as the title and feeds the rest to a ParagraphBuilder. The builder
 * carries state from line to line, so lines must arrive in file order and Take comes last.
 */
#include "platform/HelpFile.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

namespace kitforge {
namespace {

constexpr std::string_view kTopicMarker = "@topic ";

// The number must follow the marker's single space directly, since from_chars skips no blanks and
// takes no minus sign for an unsigned. Text after the digits is ignored: "@topic 12 x" gives 12. A
// line that fails here is treated as ordinary text.
std::optional<unsigned> TopicNumber(std::string_view line) {
    if (!line.starts_with(kTopicMarker)) {
        return std::nullopt;
    }
    line.remove_prefix(kTopicMarker.size());
    unsigned number = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
    if (error != std::errc() || end == line.data()) {
        return std::nullopt;
    }
    return number;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

int LeadingBlanks(std::string_view line) {
    int count = 0;
    while (static_cast<std::size_t>(count) < line.size() &&
           IsBlank(line[static_cast<std::size_t>(count)])) {
        ++count;
    }
    return count;
}

// The width of a list item's marker at the start of the text with the blanks after it: a
// number with "." or ")", or a dash or star; 0 when the text is no list item.
int MarkerWidth(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0) {
        ++end;
    }
    if (end > 0 && end < text.size() && (text[end] == '.' || text[end] == ')')) {
        ++end;
    } else if (end == 0 && (text.starts_with("- ") || text.starts_with("* "))) {
        end = 1;
    } else {
        return 0;
    }
    // For "1.  Open", markerEnd is 2 and end reaches 4, the column where the text starts.
    const std::size_t markerEnd = end;
    while (end < text.size() && IsBlank(text[end])) {
        ++end;
    }
    // The marker is followed by blanks and text; "3.5 MB" or a lone "1." is no list item.
    if (end == markerEnd || end == text.size()) {
        return 0;
    }
    return static_cast<int>(end);
}

// Gathers the body's lines into paragraphs.
class ParagraphBuilder {
public:
    void AddLine(std::string_view line) {
        while (!line.empty() && IsBlank(line.back())) {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            // Blank lines ahead of the first paragraph leave no mark, so a topic never starts
            // spaced.
            blankBefore_ = !paragraphs_.empty();
            open_ = false;
            return;
        }
        const int indent = LeadingBlanks(line);
        line.remove_prefix(static_cast<std::size_t>(indent));
        const int marker = MarkerWidth(line);
        if (open_ && marker == 0) {
            HelpParagraph& last = paragraphs_.back();
            // After "1. Open" (indent 0, marker 3) only a line indented by 3 joins; one indented
            // by 2 starts a new paragraph. A tab counts as one column.
            if (indent == last.indent + last.markerWidth) {
                last.text += ' ';
                last.text += line;
                return;
            }
        }
        paragraphs_.push_back(HelpParagraph{indent, marker, blankBefore_, std::string(line)});
        blankBefore_ = false;
        open_ = true;
    }

    // Leaves open_ as it was, so no line may be added afterwards: AddLine could then reach for the
    // back of an empty list.
    std::vector<HelpParagraph> Take() { return std::move(paragraphs_); }

private:
    std::vector<HelpParagraph> paragraphs_;
    bool open_ = false;
    bool blankBefore_ = false;
};

}  // namespace

std::optional<HelpTopic> HelpFile::FindTopicInText(std::string_view text, unsigned context) {
    std::optional<HelpTopic> topic;
    bool titleRead = false;
    ParagraphBuilder body;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Skipped before the builder sees it, so a comment inside a paragraph doesn't split it.
        if (line.starts_with('#')) {
            continue;
        }
        if (const auto number = TopicNumber(line)) {
            // The next marker, whatever its number, ends the topic, so the first of two topics
            // with one number wins.
            if (topic) {
                break;
            }
            if (*number == context) {
                topic = HelpTopic{context, {}, {}};
            }
            continue;
        }
        if (!topic) {
            continue;
        }
        if (!titleRead) {
            topic->title = line;
            titleRead = true;
        } else {
            body.AddLine(line);
        }
    }
    if (topic) {
        topic->paragraphs = body.Take();
    }
    return topic;
}

std::optional<HelpTopic> HelpFile::FindTopic(const std::string& path, unsigned context) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    if (file.bad()) {
        return std::nullopt;
    }
    return FindTopicInText(contents.str(), context);
}

}  // namespace kitforge
