#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kitforge {

class Dialog;

// The open folder browser, as its callbacks see it.
class FolderBrowserWindow {
public:
    virtual ~FolderBrowserWindow() = default;
    virtual void SetSelection(std::string_view path) = 0;
    virtual void SetStatusText(std::string_view text) = 0;
};

struct FolderBrowserOptions {
    std::string prompt;       // shown above the folders
    bool statusLine = false;  // shows a status line under the prompt
    std::function<void(FolderBrowserWindow&)> onInitialized;
    // Called with the selected folder's path, or nothing for an item that has none.
    std::function<void(FolderBrowserWindow&, const std::optional<std::string>&)> onSelectionChanged;
};

// Lets the user choose a file-system folder, modal over owner. The chosen folder's path,
// without a trailing "/" except for the root, or nothing when the user cancels.
std::optional<std::string> BrowseForFolder(Dialog& owner, const FolderBrowserOptions& options);

}  // namespace kitforge
