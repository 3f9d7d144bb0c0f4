#pragma once

#include <functional>

namespace kitforge::test {

// The user id that RunUnprivileged takes when the tests run as root: the system's "nobody".
inline constexpr unsigned kUnprivilegedId = 65534;

// Runs body as a user without special rights over files, so that permissions are enforced:
// in a child process that gives up root (user and group kUnprivilegedId) when the tests run
// as root, in this process otherwise. What body touches must be reachable by that user.
// Returns what body returned; false when the child could not give up root or did not end.
bool RunUnprivileged(const std::function<bool()>& body);

}  // namespace kitforge::test
