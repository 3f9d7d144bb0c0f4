/*
 * Builds the whole text in memory, line by line, to a requested line count. The constructor first
 * works out how many lines the fixed head and the custom section take, then gives the rest to the
 * component sections between them. Each line goes through Add, which appends the line end and
 * counts it, so a line passed in must hold no line break of its own.
 */
#include "bench/OptionsFileText.h"

#include <array>

namespace kitforge {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kKeysPerComponent = 20;

constexpr std::array<std::string_view, 19> kHead = {
    "; Options of the Morvik installer.",
    "; Lines that begin with a semicolon are comments; the installer ignores them.",
    "[General]",
    "APP_VERSION=5.2.1",
    "PRODUCT_NAME=Morvik",
    "[User_Info]",
    "SILENT_INSTALL_DIRECTORY=C:\\Program Files\\Morvik",
    "ICON_SHORTCUT_NAME=Morvik",
    "MAIL_DIRECTORY_PATH=",
    "SUPPRESS_REGISTRY_WARNINGS=0",
    "CREATE_SHORTCUT=1",
    "MAIL_DIRECTORY_PROMPT=1",
    "USER_FILE1=",
    "USER_FILE2=",
    "USER_FILE3=",
    "USER_FILE_MODE=NeverOverwrite",
    "",
    "[Included]",
    "INSTALL_TONEBRISK=1",
};

// Blank line, header and comment before the keys of each component section.
constexpr std::size_t kComponentPreamble = 3;

std::string Numbered(std::string_view stem, std::size_t number, std::size_t width) {
    std::string digits = std::to_string(number);
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return std::string(stem) + digits;
}

}  // namespace

OptionsFileText::OptionsFileText(std::size_t lineCount, std::span<const std::string> customKeys) {
    const std::size_t fixed = kHead.size() + 2 + customKeys.size();
    AddFixedHead();
    // With 1000 lines and 7 keys, 19 + 2 + 7 = 28 are fixed and 972 remain: 42 full components of
    // 23 lines, then a last one with its preamble and three keys. The comparison keeps the
    // unsigned difference from wrapping.
    AddComponents(lineCount > fixed ? lineCount - fixed : 0);
    AddCustom(customKeys);
}

void OptionsFileText::Add(std::string_view line) {
    text_.append(line).append(kLineEnd);
    ++lines_;
}

void OptionsFileText::AddFixedHead() {
    for (const std::string_view line : kHead) {
        Add(line);
    }
}

void OptionsFileText::AddComponents(std::size_t componentLines) {
    for (std::size_t component = 1; componentLines > 0; ++component) {
        const std::string name = Numbered("Component_", component, 4);
        const std::array<std::string, kComponentPreamble> preamble = {
            "", "[" + name + "]", "; Files and registry entries of " + name};
        for (const std::string& line : preamble) {
            // The budget can run out inside the preamble, so the last section may be just a blank
            // line, or lack its comment.
            if (componentLines == 0) {
                return;
            }
            Add(line);
            --componentLines;
        }
        for (std::size_t key = 1; key <= kKeysPerComponent && componentLines > 0; ++key) {
            Add(Numbered("File", key, 2) + "=Program\\" + name + "\\" + Numbered("module", key, 2) +
                ".dll,0x0001A2F0,5.2.1.318");
            --componentLines;
        }
    }
}

void OptionsFileText::AddCustom(std::span<const std::string> customKeys) {
    Add("");
    Add("[Custom]");
    for (const std::string& key : customKeys) {
        // The value is not empty, so reading a key back can be told from a missing one.
        Add(key + "=preset value of " + key);
    }
}

}  // namespace kitforge
