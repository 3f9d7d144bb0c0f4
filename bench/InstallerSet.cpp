/*
 * Plans a list of file names and sizes in memory, writes those files with repeatable pseudo-random
 * bytes, and checks a folder against the list. The constructor fills the list through Add, which
 * also keeps the running total, then sorts it by name. WriteInto seeds each file by its place in
 * that order, so every run writes the same bytes. IsCopiedTo compares names and sizes, not
 * contents.
 */
#include "bench/InstallerSet.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

namespace kitforge {
namespace {

constexpr std::uint64_t kKiB = 1024;
constexpr std::uint64_t kMiB = 1024 * kKiB;
constexpr std::uint64_t kTotalBytes = 300 * kMiB;
constexpr std::array<std::uint64_t, 4> kLargeMiB = {40, 47, 53, 60};
constexpr int kMediumCount = 46;
constexpr int kSmallCount = 450;
constexpr std::size_t kChunkBytes = 1 << 20;
constexpr int kSmallFilesCount = 5000;
constexpr std::uint64_t kSmallFileBytes = 4 * kKiB;

std::string Numbered(const char* stem, int number, int width, const char* extension) {
    std::string digits = std::to_string(number);
    // The max stops a negative difference from turning into a huge count: 7 at width 3 becomes
    // 007, while 1234 stays whole.
    digits.insert(0, static_cast<std::size_t>(std::max(0, width - static_cast<int>(digits.size()))),
                  '0');
    return stem + digits + extension;
}

// xorshift64: fast, and its output does not compress.
class ByteStream {
public:
    // Seed 0 starts from state 1; from a zero state, shifts and exclusive-ors would yield zeros
    // for good.
    explicit ByteStream(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}

    void Fill(std::vector<char>& buffer) {
        // A tail shorter than 8 bytes is left as it was; the sizes in both shapes are multiples of
        // 8.
        for (std::size_t at = 0; at + 8 <= buffer.size(); at += 8) {
            state_ ^= state_ << 13;
            state_ ^= state_ >> 7;
            state_ ^= state_ << 17;
            for (std::size_t byte = 0; byte < 8; ++byte) {
                buffer[at + byte] = static_cast<char>((state_ >> (8 * byte)) & 0xFF);
            }
        }
    }

private:
    std::uint64_t state_;
};

bool WriteRandomFile(const std::filesystem::path& path, std::uint64_t size, std::uint64_t seed) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    ByteStream bytes(seed);
    // No larger than the file, so that a set of many small files is made quickly.
    std::vector<char> chunk(static_cast<std::size_t>(std::min<std::uint64_t>(size, kChunkBytes)));
    for (std::uint64_t left = size; left > 0 && stream;) {
        bytes.Fill(chunk);
        const std::uint64_t count = std::min<std::uint64_t>(left, chunk.size());
        stream.write(chunk.data(), static_cast<std::streamsize>(count));
        left -= count;
    }
    // Closing flushes what is still buffered and can fail itself, so the stream's state is read
    // afterwards.
    stream.close();
    return static_cast<bool>(stream);
}

}  // namespace

InstallerSet::InstallerSet(Shape shape) {
    if (shape == Shape::SmallFiles) {
        AddSmallFiles();
    } else {
        AddUsual();
    }
    std::ranges::sort(files_, {}, &File::name);
}

void InstallerSet::AddSmallFiles() {
    for (int file = 1; file <= kSmallFilesCount; ++file) {
        Add(Numbered("res", file, 4, ".dat"), kSmallFileBytes);
    }
}

void InstallerSet::AddUsual() {
    int number = 1;
    for (const std::uint64_t large : kLargeMiB) {
        Add(Numbered("data", number++, 1, ".cab"), large * kMiB);
    }
    for (int small = 0; small < kSmallCount; ++small) {
        // 7919 leaves 35 when divided by 36, so the steps run 0, 35, 34 and on down: any 36 files
        // in a row take each size from 1 to 36 KiB once.
        const auto step = static_cast<std::uint64_t>((small * 7919) % 36);
        Add(Numbered("res", small + 1, 3, ".dat"), kKiB + step * kKiB);
    }
    // The medium modules grow evenly from half a MiB to 3.5 MiB; the last one takes what is
    // left of the 300 MiB, about 2.25 MiB.
    for (int medium = 1; medium < kMediumCount; ++medium) {
        Add(Numbered("module", medium, 2, ".dll"),
            kMiB / 2 + static_cast<std::uint64_t>(medium) * 68000);
    }
    // Must come last, as it relies on the total so far. The subtraction is unsigned: sizes that
    // already exceeded 300 MiB would wrap to an enormous file.
    Add(Numbered("module", kMediumCount, 2, ".dll"), kTotalBytes - totalBytes_);
}

void InstallerSet::Add(std::string name, std::uint64_t size) {
    files_.push_back(File{std::move(name), size});
    totalBytes_ += size;
}

bool InstallerSet::WriteInto(const std::filesystem::path& folder) const {
    std::uint64_t seed = 1;
    return std::ranges::all_of(files_, [&](const File& file) {
        return WriteRandomFile(folder / file.name, file.size, seed++);
    });
}

bool InstallerSet::IsCopiedTo(const std::filesystem::path& folder) const {
    std::error_code error;
    std::size_t found = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const auto file = std::ranges::find(files_, name, &File::name);
        if (file == files_.end() || entry.file_size(error) != file->size || error) {
            return false;
        }
        ++found;
    }
    // Names in a folder are distinct, so equal counts mean no file of the set is absent. A folder
    // that cannot be opened skips the loop with error set.
    return !error && found == files_.size();
}

}  // namespace kitforge
