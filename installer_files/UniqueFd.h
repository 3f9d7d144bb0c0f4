#pragma once

namespace kitforge {

// Sole owner of an open file descriptor, closed when the owner goes. -1 means none.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd();

    UniqueFd(UniqueFd&& other) noexcept;
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }

    // Closes now and returns 0, or the error number that close reported (some file systems
    // report a failed write only there). The descriptor is released either way.
    int Close();

private:
    int fd_ = -1;
};

}  // namespace kitforge
