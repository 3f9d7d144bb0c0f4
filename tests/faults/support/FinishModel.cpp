/*
 * Predicts the exact text of an options file after each step of a series of key writes.
 * FinishWrites lists the writes in order, and StatesAfter applies them one by one to a copy of the
 * model, rendering the text whenever Apply reports a change.
 */
#include "tests/faults/support/FinishModel.h"

#include <algorithm>
#include <utility>

namespace kitforge::test {

std::vector<KeyWrite> FinishWrites(const std::string& prefix, int additions,
                                   const std::string& value) {
    std::vector<KeyWrite> writes;
    for (int i = 1; i <= additions; ++i) {
        const std::string number = std::to_string(i);
        // Prefix "K" with value "v" and two additions gives K1=v-1 and K2=v-2; an empty value
        // stays empty, without the number.
        writes.push_back({"Custom", prefix + number, value.empty() ? "" : value + "-" + number});
    }
    const std::vector<KeyWrite> pages = {
        {"User_Info", "SILENT_INSTALL_DIRECTORY", ""},
        {"User_Info", "ICON_SHORTCUT_NAME", "Morvik"},
        {"User_Info", "MAIL_DIRECTORY_PATH", ""},
        {"User_Info", "SUPPRESS_REGISTRY_WARNINGS", "0"},
        {"User_Info", "CREATE_SHORTCUT", "1"},
        {"User_Info", "MAIL_DIRECTORY_PROMPT", "1"},
        {"Included", "INSTALL_TONEBRISK", "1"},
        {"User_Info", "USER_FILE1", ""},
        {"User_Info", "USER_FILE2", ""},
        {"User_Info", "USER_FILE3", ""},
        {"User_Info", "USER_FILE_MODE", "NeverOverwrite"},
    };
    // The order counts: Apply appends new keys, so another order would give other intermediate
    // texts.
    writes.insert(writes.end(), pages.begin(), pages.end());
    return writes;
}

FinishModel::FinishModel(std::vector<std::string> header, std::vector<Section> sections)
    : header_(std::move(header)), sections_(std::move(sections)) {}

bool FinishModel::Apply(const KeyWrite& write) {
    const std::string line = write.key + "=" + write.value;
    // Section names are compared exactly, letter case included, and the first match is used.
    const auto section = std::ranges::find(sections_, write.section, &Section::name);
    if (section == sections_.end()) {
        sections_.push_back({write.section, {line}});
        return true;
    }
    const auto existing = std::ranges::find_if(section->lines, [&write](const std::string& old) {
        // The "=" is part of the match so that USER_FILE1 does not hit a line such as
        // USER_FILE10=x.
        return old.starts_with(write.key + "=");
    });
    if (existing == section->lines.end()) {
        section->lines.push_back(line);
        return true;
    }
    // Reporting no change here keeps StatesAfter from listing the same text twice in a row.
    if (*existing == line) {
        return false;
    }
    *existing = line;
    return true;
}

std::string FinishModel::Text() const {
    std::string text;
    for (const std::string& line : header_) {
        text += line + "\r\n";
    }
    for (const Section& section : sections_) {
        text += "[" + section.name + "]\r\n";
        for (const std::string& line : section.lines) {
            text += line + "\r\n";
        }
    }
    return text;
}

std::vector<std::string> FinishModel::StatesAfter(const std::vector<KeyWrite>& writes) const {
    // Working on a copy leaves this model at its starting state, so it can be asked again with
    // other writes.
    FinishModel model = *this;
    std::vector<std::string> states = {model.Text()};
    for (const KeyWrite& write : writes) {
        // For a section holding A=1, the writes A=1 and A=2 give two states: the unchanged text
        // and the one with A=2.
        if (model.Apply(write)) {
            states.push_back(model.Text());
        }
    }
    return states;
}

}  // namespace kitforge::test
