#pragma once

#include <string>

namespace kitforge::test {

// The helper programs built beside the fault tests (FinishRunner.cpp, LockHolder.cpp).
inline std::string FinishRunnerPath() {
    return KITFORGE_FINISH_RUNNER;
}
inline std::string LockHolderPath() {
    return KITFORGE_LOCK_HOLDER;
}

}  // namespace kitforge::test
