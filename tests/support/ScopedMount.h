#pragma once

#include <string>

namespace kitforge::test {

// A file system mounted by a test for as long as the object lives: a small tmpfs, or a
// read-only view of a folder onto itself. Mounting needs root and the right to mount (a
// container may refuse it); Error() then says why, for the test's skip message. The mount is
// taken away in every case when the object goes.
class ScopedMount {
public:
    // A tmpfs of the given size (as mount's "size=" option, e.g. "2m") on folder.
    static ScopedMount Tmpfs(const std::string& folder, const std::string& size);
    // folder, with what it holds, made read-only in place.
    static ScopedMount ReadOnly(const std::string& folder);

    ~ScopedMount();
    ScopedMount(ScopedMount&& other) noexcept;
    ScopedMount& operator=(ScopedMount&&) = delete;
    ScopedMount(const ScopedMount&) = delete;
    ScopedMount& operator=(const ScopedMount&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Error() const { return error_; }

private:
    explicit ScopedMount(std::string folder) : folder_(std::move(folder)) {}
    void Fail(const std::string& what);

    std::string folder_;
    bool mounted_ = false;
    std::string error_;
};

}  // namespace kitforge::test
