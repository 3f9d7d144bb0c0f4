// Refused by the text path check: each line makes a path of UTF-8 text without PathFromText.
#include <filesystem>
#include <string>
#include <string_view>

namespace {

void Use(const std::filesystem::path&) {}

}  // namespace

void JoinsTextToPath(const std::filesystem::path& folder, const std::string& name,
                     std::string_view view) {
    Use(folder / name);
    Use(std::filesystem::path(view));
    Use(name);
    std::filesystem::path file = folder;
    file /= view;
    file.replace_filename(name);
}
