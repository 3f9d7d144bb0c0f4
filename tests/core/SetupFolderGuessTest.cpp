#include <gtest/gtest.h>

#include <string>

#include "installer_files/SetupFolderGuess.h"

namespace kitforge {
namespace {

TEST(SetupFolderGuess, NamesTheSetupFolderBesideTheProgramsFolder) {
    struct Case {
        const char* name;
        std::string programPath;
        std::string expected;
    };
    const Case cases[] = {
        {"program two levels deep", "/opt/tools/kitforge", "/opt/Setup"},
        {"program folder in the root", "/tools/kitforge", "/Setup"},
        {"program in the root itself", "/kitforge", "/"},
        {"deep path", "/media/cd/bin/x86/kitforge", "/media/cd/bin/Setup"},
        {"relative path with one separator", "tools/kitforge", "tools"},
        {"bare file name", "kitforge", "kitforge"},
        {"empty path", "", ""},
        {"backslash is no separator here", "/cd/Tools\\kitforge.exe", "/Setup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SetupFolderGuess(c.programPath), c.expected);
    }
}

}  // namespace
}  // namespace kitforge
