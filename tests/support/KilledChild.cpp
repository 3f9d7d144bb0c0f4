#include "tests/support/KilledChild.h"

#include <gtest/gtest.h>

#if defined(_WIN32)
#include <windows.h>

#include <cstdlib>
#else
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

namespace kitforge::test {

#if defined(_WIN32)

namespace {

constexpr UINT kKilledCode = 137;
constexpr const wchar_t* kFolderVariable = L"KITFORGE_KILLED_CHILD_FOLDER";

}  // namespace

void KillThisProcess() {
    ::TerminateProcess(::GetCurrentProcess(), kKilledCode);
    std::abort();
}

// Windows has no fork: GoogleTest starts the test program again for the child and runs the
// test anew up to the child's statement, in a temporary folder of its own. The parent's
// folder reaches the child through the environment, which only the parent sets.
void RunKilledChild(const std::filesystem::path& folder,
                    const std::function<void(const std::filesystem::path& folder)>& body) {
    const bool parent = ::_wgetenv(kFolderVariable) == nullptr;
    if (parent) {
        ::_wputenv_s(kFolderVariable, folder.c_str());
    }
    EXPECT_EXIT(
        {
            body(std::filesystem::path(::_wgetenv(kFolderVariable)));
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(kKilledCode), "");
    if (parent) {
        ::_wputenv_s(kFolderVariable, L"");
    }
}

#else

void KillThisProcess() {
    ::raise(SIGKILL);
    ::_exit(1);
}

void RunKilledChild(const std::filesystem::path& folder,
                    const std::function<void(const std::filesystem::path& folder)>& body) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        body(folder);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

#endif

}  // namespace kitforge::test
