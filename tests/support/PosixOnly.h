#pragma once

#include <gtest/gtest.h>

namespace kitforge::test {

#if defined(_WIN32)
inline constexpr bool kPosixSystem = false;
#else
inline constexpr bool kPosixSystem = true;
#endif

}  // namespace kitforge::test

// Skips the test on Windows, saying what it needs that only a POSIX system has: fifos, owners,
// permission bits, names that differ in case alone, and the like. Where the test's own code
// calls POSIX functions, that code stays behind #if !defined(_WIN32) after this mark.
#define KITFORGE_POSIX_ONLY(what) \
    if constexpr (!::kitforge::test::kPosixSystem) GTEST_SKIP() << "POSIX only: " << (what)
