#pragma once

#include <string>
#include <vector>

namespace kitforge::test {

// One key that a Finish writes.
struct KeyWrite {
    std::string section;
    std::string key;
    std::string value;
};

// The writes of a FinishRunner run over a file without catalogue settings, in the order in
// which its Finish makes them: the added settings prefix1 to prefixN with value-i, then the
// directories page's and the components page's keys as their pages show them for a file that
// holds none of them.
std::vector<KeyWrite> FinishWrites(const std::string& prefix, int additions,
                                   const std::string& value);

// An options file of the fixtures' layout (CRLF lines; comment lines above the first section;
// in each section only key lines), kept as its lines so that the effect of each write can be
// computed without the program's own reader.
class FinishModel {
public:
    struct Section {
        std::string name;
        std::vector<std::string> lines;
    };

    FinishModel(std::vector<std::string> header, std::vector<Section> sections);

    // Replaces the key's line, or adds it after the section's last line, or adds the section
    // at the end. False if the key already held the value.
    bool Apply(const KeyWrite& write);
    std::string Text() const;

    // The file after each write that changes it, the unchanged file first.
    std::vector<std::string> StatesAfter(const std::vector<KeyWrite>& writes) const;

private:
    std::vector<std::string> header_;
    std::vector<Section> sections_;
};

}  // namespace kitforge::test
