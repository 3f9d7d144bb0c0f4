#pragma once

#include <cstdint>
#include <optional>

namespace kitforge::test {

// For the copy's tests, while it lives: on Windows, puts in place of the system's copy one that
// does what Windows' own does and Wine's does not. It copies in steps of 1 MiB, reports each to
// the progress routine, stops when the routine says so and then removes its partial file. Given
// diskFullAfter, it fails as a full disk does once that many bytes of a file are written, and
// leaves the partial file, as Wine's copy does. Elsewhere the program copies in steps of its own,
// and this changes nothing.
class StepwiseSystemCopy {
public:
    explicit StepwiseSystemCopy(std::optional<std::uint64_t> diskFullAfter = std::nullopt);
    // Puts the system's copy back on Windows; elsewhere there is nothing to undo.
    ~StepwiseSystemCopy();  // NOLINT(performance-trivially-destructible)
    StepwiseSystemCopy(const StepwiseSystemCopy&) = delete;
    StepwiseSystemCopy& operator=(const StepwiseSystemCopy&) = delete;
};

}  // namespace kitforge::test
