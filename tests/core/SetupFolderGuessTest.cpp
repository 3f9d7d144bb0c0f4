/*
 * Checks against a table of program paths that the guess drops the last two path parts and adds
 * Setup, and that a path with fewer than two separators gets no Setup.
 */
#include "installer_files/SetupFolderGuess.h"
#include "platform/ProgramPaths.h"
#include "tests/support/PosixOnly.h"

#include <gtest/gtest.h>

#include <string>

namespace kitforge {
namespace {

TEST(SetupFolderGuess, NamesTheSetupFolderBesideTheProgramsFolder) {
    struct Case {
        const char* name;
        std::string programPath;
        std::string expected;
    };
    const std::string separator(1, kFolderSeparator);
    // On POSIX the last row's backslash belongs to the file name, so cd is the folder dropped; on
    // Windows it splits the path, so Tools goes and /cd stays.
    const Case cases[] = {
        {"program two levels deep", "/opt/tools/kitforge", "/opt" + separator + "Setup"},
        {"program folder in the root", "/tools/kitforge", separator + "Setup"},
        {"program in the root itself", "/kitforge", separator},
        {"deep path", "/media/cd/bin/x86/kitforge", "/media/cd/bin" + separator + "Setup"},
        {"relative path with one separator", "tools/kitforge", "tools"},
        {"bare file name", "kitforge", "kitforge"},
        {"empty path", "", ""},
        {"backslash is a separator on Windows alone", "/cd/Tools\\kitforge.exe",
         test::kPosixSystem ? "/Setup" : "/cd\\Setup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SetupFolderGuess(c.programPath), c.expected);
    }
}

}  // namespace
}  // namespace kitforge
