#pragma once

#include "platform/FolderBrowser.h"

#include <QDialog>

class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace kitforge {

// The folder browser: the prompt, an optional status line, and a tree of the file system's
// folders from its root. OK returns the selected folder.
class QtFolderBrowser final : public QDialog, public FolderBrowserWindow {
public:
    QtFolderBrowser(QWidget* owner, const FolderBrowserOptions& options);

    void SetSelection(std::string_view path) override;
    void SetStatusText(std::string_view text) override;

    std::string Prompt() const;
    bool HasStatusLine() const { return options_.statusLine; }
    std::string StatusText() const;
    std::string SelectedPath() const;
    // Selects the folder as the user would; false when it is not a folder.
    bool Select(const std::string& path);

    static QtFolderBrowser* Open();

private:
    void SelectionChanged();

    const FolderBrowserOptions& options_;
    QLabel* prompt_;
    QLabel* status_;
    QFileSystemModel* model_;
    QTreeView* tree_;
    QPushButton* ok_;
};

}  // namespace kitforge
