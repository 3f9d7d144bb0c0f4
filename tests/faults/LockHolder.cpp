// Another program that holds the options file locked, as a second writer would:
//
//   LockHolder FILE READY-FILE MILLISECONDS
//
// It takes the writers' lock on FILE as the program's own writers take it, creates READY-FILE,
// holds the lock for the given time (0: until it is killed) and exits 0; 1 when the lock cannot
// be taken, 2 on bad arguments.

#include "platform/FileSystem.h"
#include "platform/LockedFile.h"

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
    kitforge::LockedFile file;
    if (file.Open(kitforge::PathFromText(argv[1]), kitforge::LockedFile::Clock::now()) !=
        kitforge::LockedFile::State::Locked) {
        std::fprintf(stderr, "LockHolder: cannot lock %s\n", argv[1]);
        return 1;
    }
    std::ofstream(kitforge::PathFromText(argv[2])) << "locked\n";
    if (milliseconds == 0) {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::hours(1));
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return 0;
}
