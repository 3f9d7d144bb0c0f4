#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kitforge {

struct HelpTopic {
    unsigned context = 0;
    std::string title;
    std::string body;
};

// The program's help file: plain text, "#" lines are comments, and each topic starts with a
// line "@topic N" followed by its title line and its body.
class HelpFile {
public:
    // The topic with the context number, or nothing when the file cannot be read or has no
    // such topic.
    static std::optional<HelpTopic> FindTopic(const std::string& path, unsigned context);
    static std::optional<HelpTopic> FindTopicInText(std::string_view text, unsigned context);
};

}  // namespace kitforge
