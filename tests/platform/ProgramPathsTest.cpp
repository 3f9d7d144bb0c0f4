/*
 * Checks that the program's title and the names of its companion files are derived from the path
 * of the program file.
 */
#include "platform/ProgramPaths.h"

#include <gtest/gtest.h>

namespace kitforge {
namespace {

struct PathCase {
    const char* path;
    const char* title;
    const char* helpFile;
};

TEST(ProgramPaths, TitleAndHelpFileFollowTheProgramFile) {
    // Only a dot inside the file name starts an extension: the one in the folder kit.d does not,
    // nor does the leading dot of .kitforge.
    const PathCase cases[] = {
        {"/usr/bin/kitforge", "kitforge", "/usr/bin/kitforge.HLP"},
        {"/opt/kit/Kitforge.exe", "Kitforge", "/opt/kit/Kitforge.HLP"},
        {"/opt/kit.d/kitforge", "kitforge", "/opt/kit.d/kitforge.HLP"},
        {"/opt/.kitforge", ".kitforge", "/opt/.kitforge.HLP"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ProgramTitle(c.path), c.title);
        EXPECT_EQ(ReplaceExtension(c.path, ".HLP"), c.helpFile);
    }
    EXPECT_EQ(ReplaceExtension(FileNameOf("/usr/bin/kitforge"), ".INI"), "kitforge.INI");
}

}  // namespace
}  // namespace kitforge
