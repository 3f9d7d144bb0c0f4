#include "platform/win32/driver/Win32BrowserTree.h"

#include <commctrl.h>
#include <shlobj.h>

#include <cwchar>
#include <string>

namespace kitforge {
namespace {

HTREEITEM Related(HWND tree, WPARAM relation, HTREEITEM item) {
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

std::wstring NameOf(HWND tree, HTREEITEM item) {
    // The shell shows a folder under its name, which is at most MAX_PATH long.
    std::wstring name(MAX_PATH + 1, L'\0');
    TVITEMW data{};
    data.mask = TVIF_TEXT;
    data.hItem = item;
    data.pszText = name.data();
    data.cchTextMax = static_cast<int>(name.size());
    if (SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data)) == FALSE) {
        return {};
    }
    name.resize(std::wcslen(name.c_str()));
    return name;
}

// Opens the item, which lists its folders, and finds the one of that name.
HTREEITEM ChildNamed(HWND tree, HTREEITEM parent, const std::wstring& name) {
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parent));
    for (HTREEITEM child = Related(tree, TVGN_CHILD, parent); child != nullptr;
         child = Related(tree, TVGN_NEXT, child)) {
        if (SameName(NameOf(tree, child), name)) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

bool SameName(std::wstring_view one, std::wstring_view other) {
    return CompareStringOrdinal(one.data(), static_cast<int>(one.size()), other.data(),
                                static_cast<int>(other.size()), TRUE) == CSTR_EQUAL;
}

bool SelectFolderInTree(HWND browser, const std::filesystem::path& folder) {
    HWND tree = FindWindowExW(browser, nullptr, WC_TREEVIEWW, nullptr);
    if (tree == nullptr) {
        return false;
    }
    // A drive's item is found by the shell itself: its name in the tree is the drive's label.
    const std::wstring drive = folder.root_path().wstring();
    SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(drive.c_str()));
    HTREEITEM item = Related(tree, TVGN_CARET, nullptr);
    for (const std::filesystem::path& part : folder.relative_path()) {
        if (item == nullptr) {
            return false;
        }
        if (!part.empty()) {
            item = ChildNamed(tree, item, part.wstring());
        }
    }
    return item != nullptr &&
           SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)) != FALSE;
}

}  // namespace kitforge
