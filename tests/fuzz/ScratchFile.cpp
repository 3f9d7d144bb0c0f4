/*
 * Keeps one fixed file in a private folder made by mkdtemp, and writes, reads back and removes it
 * through C stdio. The constructor settles both paths once. An empty path stands for a folder that
 * could not be made, and the methods test for it before they touch the disk.
 */
#include "tests/fuzz/ScratchFile.h"

#include <stdlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace kitforge::fuzz {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string MakeFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = (base != nullptr && *base != '\0') ? base : "/tmp";
    pattern.append("/kitforge-fuzz-XXXXXX");
    // mkdtemp writes the chosen name over the six X's in place, so the pattern has to be a
    // writable string that ends in them.
    if (::mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

}  // namespace

ScratchFile::ScratchFile() : folder_(MakeFolder()) {
    if (!folder_.empty()) {
        path_ = folder_ + "/Instopt.ini";
    }
}

ScratchFile::~ScratchFile() {
    if (!folder_.empty()) {
        // The error_code overload reports a failed removal here instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

bool ScratchFile::Write(std::string_view contents) const {
    if (path_.empty()) {
        return false;
    }
    const File file(std::fopen(path_.c_str(), "wb"));
    if (!file) {
        return false;
    }
    const bool written =
        std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size();
    // FileCloser drops the result of fclose, so flushing here is what lets a failed write of
    // buffered bytes show.
    return written && std::fflush(file.get()) == 0;
}

std::optional<std::string> ScratchFile::Read() const {
    const File file(path_.empty() ? nullptr : std::fopen(path_.c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    std::string contents;
    std::array<char, 4096> buffer{};
    std::size_t count = 0;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0) {
        contents.append(buffer.data(), count);
    }
    // fread returns 0 at the end of the file and on an error alike; ferror tells them apart.
    if (std::ferror(file.get()) != 0) {
        return std::nullopt;
    }
    return contents;
}

void ScratchFile::Remove() const {
    if (!path_.empty()) {
        std::remove(path_.c_str());
    }
}

}  // namespace kitforge::fuzz
