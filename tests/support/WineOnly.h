#pragma once

#include <gtest/gtest.h>

namespace kitforge::test {

// Whether the Windows program runs under Wine rather than on Windows itself.
bool RunsUnderWine();

}  // namespace kitforge::test

// Skips the test under Wine, saying which of Wine's own limits it meets; on Windows and on
// POSIX systems the test runs.
#define KITFORGE_NOT_UNDER_WINE(what) \
    if (::kitforge::test::RunsUnderWine()) GTEST_SKIP() << "not under Wine: " << (what)
