#pragma once

#include <filesystem>
#include <string>

namespace kitforge::test {

// A file system of a few pages mounted over an empty folder for this test program alone (in a
// mount namespace of its own, so that nothing outlives the program), and unmounted again when
// destroyed. Mounting needs root; where it is not allowed, Reason() tells why.
class SmallFileSystem {
public:
    SmallFileSystem(const std::filesystem::path& folder, std::size_t bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool IsMounted() const { return reason_.empty(); }
    // Why the file system could not be mounted; empty once it is.
    const std::string& Reason() const { return reason_; }

    // Writes a file of the given name until the file system has no room left.
    void FillUp(const std::string& name) const;

private:
    std::filesystem::path folder_;
    std::string reason_;
};

}  // namespace kitforge::test
