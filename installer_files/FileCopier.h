#pragma once

#include "installer_files/CopyPlan.h"
#include "installer_files/CopyProgress.h"
#include "installer_files/CopyResult.h"
#include "installer_files/OutputFolderNames.h"
#include "platform/FileTransfer.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kitforge {

// Runs a copy plan into an output folder, one file at a time in the plan's order, without any
// question: the output folder and its missing parents are created, and files present under the
// same names are replaced. A name matches without regard to ASCII case, as OutputFolderNames
// decides: a copy of "INSTOPT.INI" replaces the "Instopt.ini" found there and keeps that name.
// Each copy takes the bytes its source holds when it is opened, and keeps the source's
// permission bits (a read-only file stays read-only) and its access and modification times;
// other files of the output folder stay.
//
// Each file is written into a temporary file in the output folder and put into place once
// complete, so a failed or cancelled copy leaves no partial file and never damages the file it
// was to replace; the files completed before it stay. A copy killed while it replaces a file
// leaves its temporary file, which the next copy into the folder removes before it writes
// (FileTransfer); one killed while it writes a new file leaves nothing where the system makes
// unnamed files.
// The copy does not flush the files to the disk, since flushing each file made it several times
// slower than a plain copy: a crash of the program is covered, a crash of the machine may lose
// recent copies.
//
// Results: Success; Cancelled when the progress asked to stop; Failed with the message of
// CopyResult when the output folder is the source folder itself, also by way of a link (nothing
// is copied), when the output folder cannot be created or listed, or when a file cannot be read,
// written, given its attributes or renamed into place, or when another file has taken its place
// in the source folder since the plan was read (the copy stops at that file). Messages and
// progress name a file by its name in the source folder.
class FileCopier {
public:
    explicit FileCopier(CopyProgress& progress) : progress_(progress) {}

    FileCopier(const FileCopier&) = delete;
    FileCopier& operator=(const FileCopier&) = delete;

    CopyResult Run(const CopyPlan& plan, const std::filesystem::path& outputFolder);

    // The names in the output folder under which the last Run wrote files, in the order it wrote
    // them, also when it stopped early: one for each file copied. A copy that replaced a file
    // named in another case is listed under that file's name.
    const std::vector<std::string>& WrittenNames() const { return written_; }
    // Those of them under which read-only copies were written, in the same order.
    const std::vector<std::string>& ReadOnlyNames() const { return readOnly_; }

private:
    struct Target {
        std::filesystem::path path;
        FileTransfer::Placement placement;
    };

    // A copy on its way into place: its names in the source and the output folder, and
    // whether it is read-only.
    struct Committed {
        std::string sourceName;
        std::string name;
        bool readOnly = false;
    };

    CopyResult PrepareOutput(const CopyPlan& plan, const std::filesystem::path& outputFolder);
    CopyResult CopyAll(const CopyPlan& plan, const std::filesystem::path& outputFolder);
    // Waits until the committed copy is in place and counts it as written.
    CopyResult SettleCommitted();
    CopyResult CopyOne(const CopyEntry& entry, const std::filesystem::path& source,
                       const Target& target);
    bool StepDone(std::size_t bytes);

    CopyProgress& progress_;
    FileTransfer transfer_;
    OutputFolderNames outputNames_;
    std::vector<std::string> written_;
    std::vector<std::string> readOnly_;
    std::optional<Committed> committed_;
    std::uint64_t bytesDone_ = 0;
    std::uint64_t bytesTotal_ = 0;
};

}  // namespace kitforge
