#include "platform/win32/Win32FolderBrowser.h"

#include "platform/win32/Win32DialogWindow.h"
#include "platform/windows/WideText.h"

#include <objbase.h>

namespace kitforge {
namespace {

// Returns a reference so that Run and Callback can assign the pointer as well as read it.
Win32FolderBrowser*& OpenBrowser() {
    static Win32FolderBrowser* browser = nullptr;
    return browser;
}

std::optional<std::string> PathOf(LPCITEMIDLIST item) {
    // Long enough for the longest path the shell gives.
    std::wstring path(32768, L'\0');
    if (item == nullptr || SHGetPathFromIDListEx(item, path.data(), static_cast<DWORD>(path.size()),
                                                 GPFIDL_DEFAULT) == FALSE) {
        return std::nullopt;
    }
    // The buffer was filled with nulls, so the search finds the end of the path; an item without
    // one leaves an empty text and gives nothing.
    path.resize(path.find(L'\0'));
    if (path.empty()) {
        return std::nullopt;
    }
    return TextFromWide(path);
}

}  // namespace

// The options are held by reference and must outlive this object.
Win32FolderBrowser::Win32FolderBrowser(const FolderBrowserOptions& options) : options_(options) {}

std::optional<std::string> Win32FolderBrowser::Run(HWND owner) {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::wstring prompt = WideFromText(options_.prompt);
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.lpszTitle = prompt.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | (options_.statusLine ? BIF_STATUSTEXT : 0U);
    info.lpfn = Callback;
    info.lParam = reinterpret_cast<LPARAM>(this);
    // A handler may open a second browser from within this one; the pointer goes back to the outer
    // browser when the inner one closes.
    Win32FolderBrowser* outer = OpenBrowser();
    LPITEMIDLIST chosen = SHBrowseForFolderW(&info);
    OpenBrowser() = outer;
    window_ = nullptr;
    std::optional<std::string> path = PathOf(chosen);
    // The caller owns the item list, so it is freed once the path has been read; after a cancel it
    // is null, which is allowed.
    CoTaskMemFree(chosen);
    // Only a successful initialisation may be balanced, and that includes one that found COM
    // already initialised on this thread.
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
    return path;
}

int CALLBACK Win32FolderBrowser::Callback(HWND window, UINT message, LPARAM lParam, LPARAM data) {
    auto* self = reinterpret_cast<Win32FolderBrowser*>(data);
    switch (message) {
        case BFFM_INITIALIZED:
            self->window_ = window;
            OpenBrowser() = self;
            if (self->options_.onInitialized) {
                // Tells SetSelection that the handler is calling during initialisation.
                self->initializing_ = true;
                self->options_.onInitialized(*self);
                self->initializing_ = false;
            }
            break;
        case BFFM_SELCHANGED:
            self->window_ = window;
            self->SelectionChanged(reinterpret_cast<LPCITEMIDLIST>(lParam));
            break;
        default:
            break;
    }
    return 0;
}

void Win32FolderBrowser::SelectionChanged(LPCITEMIDLIST item) {
    const std::optional<std::string> path = PathOf(item);
    selectedPath_ = path.value_or(std::string());
    if (options_.onSelectionChanged) {
        options_.onSelectionChanged(*this, path);
    }
}

void Win32FolderBrowser::SetSelection(std::string_view path) {
    if (window_ == nullptr) {
        return;
    }
    // Kept in the object because the posted message reads the string after this method has
    // returned.
    selectionAsked_ = WideFromText(path);
    SendMessageW(window_, BFFM_SETSELECTIONW, TRUE,
                 reinterpret_cast<LPARAM>(selectionAsked_.c_str()));
    if (initializing_) {
        // Asked again once the browser has filled its tree: Wine's browser ignores a selection
        // made while it initialises, which Windows takes at once.
        PostMessageW(window_, BFFM_SETSELECTIONW, TRUE,
                     reinterpret_cast<LPARAM>(selectionAsked_.c_str()));
    }
}

void Win32FolderBrowser::SetStatusText(std::string_view text) {
    // Remembered even with no window, so StatusText gives the last text set.
    statusText_ = std::string(text);
    if (window_ != nullptr) {
        const std::wstring wide = WideFromText(text);
        SendMessageW(window_, BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    }
}

Win32FolderBrowser* Win32FolderBrowser::Open() {
    return OpenBrowser();
}

std::optional<std::string> BrowseForFolder(Dialog& owner, const FolderBrowserOptions& options) {
    Win32FolderBrowser browser(options);
    return browser.Run(Win32DialogWindow::OwnerHandleFor(owner));
}

}  // namespace kitforge
