#include "tests/support/Unprivileged.h"

#if defined(_WIN32)

namespace kitforge::test {

// Windows enforces a file's read-only attribute and its folder's security for every user, and
// a test program there has no user to give up.
bool RunUnprivileged(const std::function<bool()>& body) {
    return body();
}

}  // namespace kitforge::test

#else

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kitforge::test {

bool RunUnprivileged(const std::function<bool()>& body) {
    if (::geteuid() != 0) {
        return body();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // Groups first: once the user id is given up, they can no longer be changed.
        const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(kUnprivilegedId) == 0 &&
                             ::setuid(kUnprivilegedId) == 0;
        ::_exit(dropped && body() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

}  // namespace kitforge::test

#endif
