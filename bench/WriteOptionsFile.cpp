/*
 * Builds the options file from a fixed head, as many component lines as the requested count leaves
 * room for, and section Custom. ComponentLines remembers its place between calls and yields one
 * line at a time, which Put sends straight to the stream. Write errors gather in the stream's
 * state, which is looked at once, after closing.
 */
#include "bench/WriteOptionsFile.h"

#include <array>
#include <fstream>
#include <string_view>
#include <system_error>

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

// Blank line and header of section Custom.
constexpr std::size_t kCustomHead = 2;

// Pads with zeros up to width: 7 at width 4 gives 0007. A longer number is kept whole, not cut.
std::string Numbered(std::string_view stem, std::size_t number, std::size_t width) {
    std::string digits = std::to_string(number);
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return std::string(stem) + digits;
}

// The lines of the component sections, as many as asked for.
class ComponentLines {
public:
    explicit ComponentLines(std::size_t count) : left_(count) {}

    bool Next(std::string& line) {
        if (left_ == 0) {
            return false;
        }
        --left_;
        const std::string name = Numbered("Component_", component_, 4);
        // A section is 23 lines, steps 0 to 22: blank, header, comment and 20 keys.
        switch (step_++) {
            case 0:
                line.clear();
                break;
            case 1:
                line = "[" + name + "]";
                break;
            case 2:
                line = "; Files and registry entries of " + name;
                break;
            default: {
                // The switch has already advanced step_, so the first key line, step 3, sees 4
                // here and gets key 1; the last, step 22, gets key 20.
                const std::size_t key = step_ - 3;
                line = Numbered("File", key, 2) + "=Program\\" + name + "\\" +
                       Numbered("module", key, 2) + ".dll,0x0001A2F0,5.2.1.318";
                break;
            }
        }
        if (step_ == 3 + kKeysPerComponent) {
            step_ = 0;
            ++component_;
        }
        return true;
    }

private:
    std::size_t left_;
    std::size_t component_ = 1;
    std::size_t step_ = 0;
};

void Put(std::ofstream& stream, std::string_view line) {
    stream.write(line.data(), static_cast<std::streamsize>(line.size()));
    stream.write(kLineEnd.data(), static_cast<std::streamsize>(kLineEnd.size()));
}

}  // namespace

std::optional<std::uintmax_t> WriteOptionsFile(const std::filesystem::path& path,
                                               std::size_t lineCount,
                                               std::span<const std::string> customKeys) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    for (const std::string_view line : kHead) {
        Put(stream, line);
    }
    const std::size_t fixed = kHead.size() + kCustomHead + customKeys.size();
    // With lineCount 100 and 3 custom keys, fixed is 24, which leaves 76 lines: three full
    // sections of 23 and the first 7 lines of a fourth. The test keeps the unsigned subtraction
    // from wrapping when fixed is larger.
    ComponentLines components(lineCount > fixed ? lineCount - fixed : 0);
    for (std::string line; components.Next(line);) {
        Put(stream, line);
    }
    Put(stream, "");
    Put(stream, "[Custom]");
    for (const std::string& key : customKeys) {
        Put(stream, key + "=preset value of " + key);
    }
    // Closing flushes the buffer before the size is read, and a failure of that last write still
    // shows in the stream's state.
    stream.close();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!stream || error) {
        return std::nullopt;
    }
    return size;
}

}  // namespace kitforge
