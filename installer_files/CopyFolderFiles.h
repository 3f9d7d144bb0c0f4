#pragma once

#include "installer_files/CopyResult.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kitforge {

class Dialog;

// What a copy of a folder's files came to: its status, and the names under which
// files were written into the output folder, in the order written, also when the copy stopped
// early, and those of them whose copies are read-only. A file that replaced one whose name
// differs only in case is listed under that one's name (see OutputFolderNames).
struct FolderCopy {
    CopyStatus status = CopyStatus::Failed;
    std::vector<std::string> writtenNames;
    std::vector<std::string> readOnlyNames;
};

// The copy of a folder's files: every file of sourceFolder, dot files included and
// subfolders left out, goes into outputFolder. The output folder is made without a question
// when it is missing, files present under the same names, without regard to ASCII case, are
// replaced without a question, and each copy keeps its source's modification time and
// permission bits. Other files of the output folder stay as they are.
//
// While the copy runs, a progress window modal over owner shows the file being copied and how
// far the whole copy has come, with a Cancel button, and the interface keeps painting. A failed
// or cancelled copy leaves no partly written file and never damages the file it was to replace;
// files completed before it stay.
//
// The status is Succeeded when every file was copied. Failed when the source folder
// cannot be read, the output folder cannot be made or listed, a file cannot be copied, or the
// output folder is the source folder itself (also by way of a link; nothing is copied then): the
// failure has already been shown in a warning box naming the file or folder and the reason.
// Cancelled when the user pressed Cancel or closed the progress window.
//
// besideCopy, which may be empty, runs once on the calling thread while the progress window is
// shown, beside the copy where the backend copies on a thread of its own: work of the user
// interface that does not need the copied files.
FolderCopy CopyFolderFiles(Dialog& owner, const std::string& sourceFolder,
                           const std::string& outputFolder, std::string_view progressTitle,
                           const std::function<void()>& besideCopy);

}  // namespace kitforge
