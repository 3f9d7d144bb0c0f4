// Another program that holds the options file locked, as a second writer would:
//
//   LockHolder FILE READY-FILE MILLISECONDS
//
// It takes an exclusive flock on FILE, creates READY-FILE, holds the lock for the given time
// (0: until it is killed) and exits 0; 1 when the lock cannot be taken, 2 on bad arguments.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <thread>

int main(int argc, char** argv) {
    long milliseconds = -1;
    if (argc == 4) {
        const std::string_view text = argv[3];
        std::from_chars(text.data(), text.data() + text.size(), milliseconds);
    }
    if (milliseconds < 0) {
        std::fprintf(stderr, "usage: LockHolder FILE READY-FILE MILLISECONDS\n");
        return 2;
    }
    const int file = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    if (file < 0 || ::flock(file, LOCK_EX) != 0) {
        std::perror("LockHolder");
        return 1;
    }
    std::ofstream(argv[2]) << ::getpid() << '\n';
    if (milliseconds == 0) {
        for (;;) {
            ::pause();
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    ::close(file);
    return 0;
}
