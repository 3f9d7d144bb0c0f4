/*
 * Checks the title and the help file paths derived from the program file's path. The cases expect
 * plain text work: "/../" stays in the shared path unresolved.
 */
#include "platform/ProgramPaths.h"

#include <gtest/gtest.h>

namespace kitforge {
namespace {

struct PathCase {
    const char* path;
    const char* title;
    const char* helpFile;
    const char* sharedHelpFile;
};

// Only a dot inside the file name starts an extension: kit.d must not be cut to "/opt/kit.HLP",
// and the leading dot of .kitforge belongs to its title.
TEST(ProgramPaths, TitleAndHelpFileFollowTheProgramFile) {
    const PathCase cases[] = {
        {"/usr/bin/kitforge", "kitforge", "/usr/bin/kitforge.HLP",
         "/usr/bin/../share/kitforge/kitforge.HLP"},
        {"/opt/kit/Kitforge.exe", "Kitforge", "/opt/kit/Kitforge.HLP",
         "/opt/kit/../share/kitforge/Kitforge.HLP"},
        {"/opt/kit.d/kitforge", "kitforge", "/opt/kit.d/kitforge.HLP",
         "/opt/kit.d/../share/kitforge/kitforge.HLP"},
        {"/opt/.kitforge", ".kitforge", "/opt/.kitforge.HLP",
         "/opt/../share/kitforge/.kitforge.HLP"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ProgramTitle(c.path), c.title);
        EXPECT_EQ(ReplaceExtension(c.path, ".HLP"), c.helpFile);
        EXPECT_EQ(SharedDataPath(c.path, FileNameOf(c.helpFile)), c.sharedHelpFile);
    }
    EXPECT_EQ(ReplaceExtension(FileNameOf("/usr/bin/kitforge"), ".INI"), "kitforge.INI");
}

}  // namespace
}  // namespace kitforge
