#pragma once

#include "platform/FolderBrowser.h"

#include <windows.h>
#include <shlobj.h>

#include <optional>
#include <string>

namespace kitforge {

// The shell's folder browser (SHBrowseForFolderW) with the prompt and, when asked for, its
// status line; its callbacks reach the framework's options. COM is initialised around it.
class Win32FolderBrowser final : public FolderBrowserWindow {
public:
    explicit Win32FolderBrowser(const FolderBrowserOptions& options);
    Win32FolderBrowser(const Win32FolderBrowser&) = delete;
    Win32FolderBrowser& operator=(const Win32FolderBrowser&) = delete;

    // Runs the browser modal over owner: the chosen folder's path, or nothing when the user
    // cancels or chooses an item that is no file-system folder.
    std::optional<std::string> Run(HWND owner);

    void SetSelection(std::string_view path) override;
    void SetStatusText(std::string_view text) override;

    HWND Handle() const { return window_; }
    const std::string& Prompt() const { return options_.prompt; }
    bool HasStatusLine() const { return options_.statusLine; }
    const std::string& StatusText() const { return statusText_; }
    // The folder selected now; empty for an item that has no path.
    const std::string& SelectedPath() const { return selectedPath_; }

    // The browser open now, or null.
    static Win32FolderBrowser* Open();

private:
    static int CALLBACK Callback(HWND window, UINT message, LPARAM lParam, LPARAM data);
    void SelectionChanged(LPCITEMIDLIST item);

    const FolderBrowserOptions& options_;
    HWND window_ = nullptr;
    bool initializing_ = false;
    // The path of the last selection asked for, kept for a request that is posted.
    std::wstring selectionAsked_;
    std::string statusText_;
    std::string selectedPath_;
};

}  // namespace kitforge
