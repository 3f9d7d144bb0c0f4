#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kitforge {

// A made-up set of installer files for the copy benchmarks. The usual shape has 500 files of
// 300 MiB in all, as installers come: four large archives of 40 to 60 MiB, 46 medium modules of
// half a MiB to a few MiB, and 450 small resources of 1 to 36 KiB. The small-files shape has
// 5,000 files of 4 KiB, where the cost per file outweighs the bytes. The bytes are
// pseudo-random, so that no file system can store them more cheaply than a real set; names have
// no dot at the start and no quote characters.
class InstallerSet {
public:
    enum class Shape { Usual, SmallFiles };

    struct File {
        std::string name;
        std::uint64_t size = 0;
    };

    explicit InstallerSet(Shape shape = Shape::Usual);

    const std::vector<File>& Files() const { return files_; }
    std::uint64_t TotalBytes() const { return totalBytes_; }

    // Writes every file into folder, which must exist. False when a file cannot be written.
    bool WriteInto(const std::filesystem::path& folder) const;

    // True when folder holds exactly the set's files, each of its size, and nothing else.
    bool IsCopiedTo(const std::filesystem::path& folder) const;

private:
    void AddUsual();
    void AddSmallFiles();
    void Add(std::string name, std::uint64_t size);

    std::vector<File> files_;
    std::uint64_t totalBytes_ = 0;
};

}  // namespace kitforge
