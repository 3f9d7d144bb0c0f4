#include "platform/HelpFile.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace kitforge {
namespace {

constexpr std::string_view kTopicMarker = "@topic ";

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

void DropTrailingBlankLines(std::string& body) {
    while (!body.empty() && (body.back() == '\n' || body.back() == ' ')) {
        body.pop_back();
    }
}

}  // namespace

std::optional<HelpTopic> HelpFile::FindTopicInText(std::string_view text, unsigned context) {
    std::optional<HelpTopic> topic;
    bool titleRead = false;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.starts_with('#')) {
            continue;
        }
        if (const auto number = TopicNumber(line)) {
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
            topic->body += line;
            topic->body += '\n';
        }
    }
    if (topic) {
        DropTrailingBlankLines(topic->body);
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
