#pragma once

#include <string>

namespace kitforge {

// Owns one open POSIX file descriptor and closes it when destroyed; closing also releases an
// flock held through it. A handle made from a negative descriptor (a failed open) is empty.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int descriptor);
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }
    int Get() const { return descriptor_; }

    // Appends what is left to read of the file to contents; false on a read error.
    bool ReadAll(std::string& contents) const;

    // Closes now and reports whether that succeeded: a delayed write error shows up here.
    bool Close();

private:
    int descriptor_ = -1;
};

}  // namespace kitforge
