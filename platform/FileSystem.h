#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace kitforge {

// What the program needs of the system's file system beyond std::filesystem. Each system has
// its own implementation of these functions; together with LockedFile and FileTransfer they
// are the only place where the program reaches the system's file calls.

// The path that a text of the program stands for, and back. Texts are byte strings; a system
// with wide names reads them as UTF-8, the others take the bytes as they stand.
std::filesystem::path PathFromText(std::string_view text);
std::string TextFromPath(const std::filesystem::path& path);

// Which file a path leads to, links followed: two paths of one file have equal identities.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t index = 0;
    bool operator==(const FileIdentity&) const = default;
};
// Nothing when the file is missing or cannot be examined.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path);
// Which entry a path names, its last component not followed: for a link, the link itself.
// Nothing when there is no such entry or it cannot be examined.
std::optional<FileIdentity> IdentityOfEntry(const std::filesystem::path& path);

// What a path leads to, from one look at the file: which file it is, whether it is a link or a
// regular file, and its size in bytes. Nothing, with error set to the cause, when the file is
// missing or cannot be examined; otherwise error is cleared. FactsOf follows links, so its
// facts never tell of a link; FactsOfEntry, like IdentityOfEntry, tells of the entry itself.
struct FileFacts {
    FileIdentity identity;
    bool isLink = false;
    bool isRegular = false;
    std::uint64_t size = 0;
};
std::optional<FileFacts> FactsOf(const std::filesystem::path& path, std::error_code& error);
std::optional<FileFacts> FactsOfEntry(const std::filesystem::path& path, std::error_code& error);

// The whole contents of a regular file. Nothing when the file is missing, is no regular file
// (a pipe under its name is never waited for), holds more than maxBytes or cannot be read.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path,
                                           std::uint64_t maxBytes);

// Whether the file is a regular file that opens for reading and writing, whose read-only
// attribute is clear, and that no writer holds locked as LockedFile locks it; the test changes
// nothing and holds nothing afterwards. Two of these tests at once do not fail each other.
bool OpensForUpdate(const std::filesystem::path& path);

// The read-only attribute: set when the file's owner may not write it. Follows links. Nothing
// when the attributes cannot be read.
std::optional<bool> IsReadOnly(const std::filesystem::path& file);
// Clears the attribute of the regular file that the path names itself, leaving the others as
// they were. A link is never followed, so that a link put in a folder cannot make a file
// elsewhere writable. False for a link or anything but a regular file, and when the attributes
// cannot be read or changed; true when the file is writable by its owner afterwards.
bool ClearReadOnly(const std::filesystem::path& file);

}  // namespace kitforge
