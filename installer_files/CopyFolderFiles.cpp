#include "installer_files/CopyFolderFiles.h"

#include "installer_files/CopyPlan.h"
#include "installer_files/CopyResult.h"
#include "installer_files/FileCopier.h"
#include "installer_files/WindowCopyProgress.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ProgressWindow.h"

#include <memory>
#include <optional>

namespace kitforge {
namespace {

CopyResult RunCopy(CopyProgress& progress, const std::string& sourceFolder,
                   const std::string& outputFolder, FolderCopy& copy) {
    CopyPlan plan;
    // A source that cannot be read ends the copy here, with both name lists still empty.
    if (CopyResult read = plan.Read(PathFromText(sourceFolder)); !read.Succeeded()) {
        return read;
    }
    FileCopier copier(progress);
    CopyResult result = copier.Run(plan, PathFromText(outputFolder));
    // Taken over whatever the result, so a failed or cancelled copy still reports the files it
    // wrote.
    copy.writtenNames = copier.WrittenNames();
    copy.readOnlyNames = copier.ReadOnlyNames();
    return result;
}

}  // namespace

FolderCopy CopyFolderFiles(Dialog& owner, const std::string& sourceFolder,
                           const std::string& outputFolder, std::string_view progressTitle,
                           const std::function<void()>& besideCopy) {
    const std::unique_ptr<ProgressWindow> window = CreateProgressWindow(owner, progressTitle);
    WindowCopyProgress progress(*window);
    FolderCopy copy;
    std::optional<CopyResult> copied;
    window->RunWork([&] { copied = RunCopy(progress, sourceFolder, outputFolder, copy); },
                    besideCopy);
    const CopyResult& result = *copied;
    if (result.Status() != CopyStatus::Failed) {
        // Nothing follows over the window, so it goes before the last reports reach its
        // controls, which would paint them only to be hidden.
        window->Hide();
    }
    // Also when the copy failed before its first file, so that a hold stops this copy or none.
    window->EndWork();
    if (result.Status() == CopyStatus::Failed) {
        // Shown while the progress window still names the file that failed.
        ShowWarning(result.Message());
    }
    window->Hide();
    copy.status = result.Status();
    return copy;
}

}  // namespace kitforge
