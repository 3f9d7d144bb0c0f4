#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <system_error>

namespace kitforge {

// Copies a number of bytes of one open file into another, from their current offsets, in steps
// of at most kStepBytes; a source that ends sooner is copied up to its end. It lets the kernel
// copy in place where the two file systems allow it and otherwise reads and writes through one
// buffer of kStepBytes, which it keeps for later files. Not for use by two copies at once.
class DataCopier {
public:
    static constexpr std::size_t kStepBytes = std::size_t{1} << 20;

    // Called after each step with the bytes it copied; returning false stops the copy.
    using StepDone = std::function<bool(std::size_t)>;

    // Returns the cause of a failed read or write, or std::errc::operation_canceled when
    // stepDone stopped the copy. The destination then holds a partial copy.
    std::error_code Copy(int from, int to, std::uint64_t size, const StepDone& stepDone);

private:
    struct Transfer {
        int from;
        int to;
        bool inPlace;
        bool atStart;
    };

    std::error_code Step(Transfer& transfer, std::size_t wanted, std::size_t& copied);
    std::error_code InPlaceStep(Transfer& transfer, std::size_t wanted, std::size_t& copied);
    std::error_code BufferedStep(const Transfer& transfer, std::size_t wanted, std::size_t& copied);

    bool inPlaceWorks_ = true;
    std::unique_ptr<char[]> buffer_;
};

}  // namespace kitforge
