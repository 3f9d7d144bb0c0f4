/*
 * Gives a test its own folder on disk and carries names and contents between UTF-8 text and the
 * filesystem library. A TempDir claims a new random name under the base folder when built and
 * deletes the whole tree when destroyed. The free functions work on any path given as text, which
 * Utf8Path converts on the way in and Utf8Text on the way out.
 */
#include "tests/support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace kitforge::test {

std::filesystem::path Utf8Path(std::string_view text) {
    return {std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size())};
}

std::string Utf8Text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

std::filesystem::path TestTempFolder() {
    // A variable set to an empty text counts as unset.
    if (const char* given = std::getenv("KITFORGE_TEST_TEMP"); given != nullptr && *given != 0) {
        return Utf8Path(given);
    }
    return std::filesystem::temp_directory_path();
}

// create_directory refuses nothing that exists, so a folder it made is this test's alone.
TempDir::TempDir() {
    constexpr int kAttempts = 100;
    std::random_device seed;
    std::mt19937_64 random(seed());
    const std::filesystem::path base = TestTempFolder();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // The number runs from 0 to 999999999 without padding, so a draw of 42 gives
        // "kitforge-test-42".
        const std::filesystem::path candidate =
            base / ("kitforge-test-" + std::to_string(random() % 1000000000U));
        std::error_code error;
        // The result is false for a name already taken as well as for an error, and both lead to
        // another draw.
        if (std::filesystem::create_directory(candidate, error)) {
            path_ = candidate;
            return;
        }
    }
}

TempDir::~TempDir() {
    std::error_code error;
    // Tests leave read-only files and folders behind; give the owner its rights back first.
    // Stepped with an error code: a destructor must not throw, and a folder the runtime
    // cannot enter (one beyond MAX_PATH on Windows) would make the plain step throw.
    std::filesystem::recursive_directory_iterator entry(path_, error);
    // The increment descends into the folder just visited, so the body must restore that folder's
    // rights before the step.
    for (; !error && entry != std::filesystem::recursive_directory_iterator();
         entry.increment(error)) {
        std::error_code ignored;
        std::filesystem::permissions(entry->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    error.clear();
    // This runs even when the walk above stopped early.
    std::filesystem::remove_all(path_, error);
}

std::string TempDir::operator/(std::string_view name) const {
    // An absolute name would replace path_ instead of extending it.
    return Utf8Text(path_ / Utf8Path(name));
}

std::string TempDir::Write(std::string_view name, std::string_view contents) const {
    const std::filesystem::path file = path_ / Utf8Path(name);
    std::error_code error;
    // The name may hold folders: "a/b.ini" needs "a" before the stream can create the file.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream(file, std::ios::binary) << contents;
    return Utf8Text(file);
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(Utf8Path(path), std::ios::binary);
    std::ostringstream contents;
    // A missing file and an empty one both give an empty string.
    contents << file.rdbuf();
    return contents.str();
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream(Utf8Path(path), std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entry(Utf8Path(folder), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        names.push_back(Utf8Text(entry->path().filename()));
    }
    // The iterator's order is unspecified, so sorting lets tests compare against a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace kitforge::test
