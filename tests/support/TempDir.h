#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kitforge::test {

// The folder in which tests make their temporary folders: the one the runner gives this test
// program in KITFORGE_TEST_TEMP (a folder no other program changes meanwhile), else the
// system's.
std::filesystem::path TestTempFolder();

// A folder of its own for one test, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The path of a name inside the folder, as text.
    std::string operator/(std::string_view name) const;
    // Writes a file inside the folder, making its folders, and returns its path.
    std::string Write(std::string_view name, std::string_view contents) const;

private:
    std::filesystem::path path_;
};

// Test texts are UTF-8, as the program's are; a path made from plain chars, or read back as
// them, would go through the ANSI code page on Windows.
std::filesystem::path Utf8Path(std::string_view text);
std::string Utf8Text(const std::filesystem::path& path);

std::string ReadFile(const std::string& path);
// Replaces the file's bytes, making it if it is missing.
void WriteFile(const std::string& path, std::string_view bytes);
// The names in a folder, sorted by bytes.
std::vector<std::string> NamesIn(const std::string& folder);

}  // namespace kitforge::test
