#pragma once

#include <string>
#include <string_view>

namespace kitforge {

// The folder that the source page's browser opens at: the "Setup" folder beside the folder of
// the program's file, as an installer medium lays them out. The path is cut at its last folder
// separator, which drops the file name, and, if one was found, cut again at its new last
// separator, which drops the program's folder; if that second separator was found as well, the
// separator and "Setup" are appended. Without a separator the text stays as far as the cutting
// got, and the browser is asked to select it anyway.
//
// The root case: a program in the root folder ("/kitforge") cuts down to the empty text, which
// names no folder; it stands for the root itself, so the separator alone is returned, just as a
// program in the root of a drive opens the browser at that drive with nothing appended.
std::string SetupFolderGuess(std::string_view programPath);

}  // namespace kitforge
