/*
 * Both functions judge by the owner's write bit alone: mode 0464 counts as read-only although the
 * group may write.
 */
#include "installer_files/ReadOnlyAttribute.h"

namespace kitforge {

namespace fs = std::filesystem;

std::optional<bool> IsReadOnly(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // A missing file gives nullopt, which ClearReadOnly reports as false.
    if (error || !fs::exists(status)) {
        return std::nullopt;
    }
    return (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

bool ClearReadOnly(const fs::path& file) {
    const std::optional<bool> readOnly = IsReadOnly(file);
    if (!readOnly) {
        return false;
    }
    // An already writable file succeeds without a permission change.
    if (!*readOnly) {
        return true;
    }
    std::error_code error;
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, error);
    return !error;
}

}  // namespace kitforge
