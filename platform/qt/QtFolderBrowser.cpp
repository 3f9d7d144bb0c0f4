/*
 * Lets the user pick a folder in a modal dialog and returns its path, or nothing when the user
 * cancels. BrowseForFolder builds the browser, publishes it for Open() and lets the caller's
 * onInitialized prepare it before the modal run starts. A change of the tree's current folder, by
 * the user or through Select, arrives in SelectionChanged, which updates OK and informs the
 * caller. The browser keeps a reference to the options, so they must outlive it.
 */
#include "platform/qt/QtFolderBrowser.h"

#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtText.h"

#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace kitforge {
namespace {

// The QPointer turns null by itself if the browser is destroyed, so Open() then yields null rather
// than a stale address.
QPointer<QtFolderBrowser>& OpenBrowser() {
    static QPointer<QtFolderBrowser> browser;
    return browser;
}

}  // namespace

QtFolderBrowser::QtFolderBrowser(QWidget* owner, const FolderBrowserOptions& options)
    : QDialog(owner),
      options_(options),
      prompt_(new QLabel(ToQString(options.prompt), this)),
      status_(new QLabel(this)),
      model_(new QFileSystemModel(this)),
      tree_(new QTreeView(this)),
      ok_(nullptr) {
    setWindowTitle(QStringLiteral("Browse for Folder"));
    prompt_->setWordWrap(true);
    // Plain text keeps a prompt or path containing something like <b> from being read as markup.
    prompt_->setTextFormat(Qt::PlainText);
    status_->setTextFormat(Qt::PlainText);
    status_->setVisible(options.statusLine);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    // setRootPath makes the model load and watch the file system; setRootIndex below only chooses
    // where the tree starts.
    model_->setRootPath(QStringLiteral("/"));
    tree_->setModel(model_);
    tree_->setRootIndex(model_->index(QStringLiteral("/")));
    // Column 0 holds the name. Of the model's four columns, 1 to 3 (size, type and date) are
    // hidden.
    for (int column = 1; column < model_->columnCount(); ++column) {
        tree_->hideColumn(column);
    }
    tree_->setHeaderHidden(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // setModel gives the tree a new selection model, so this connection has to come after it.
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { SelectionChanged(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(status_);
    layout->addWidget(tree_);
    layout->addWidget(buttons);
    resize(360, 420);
}

void QtFolderBrowser::SetSelection(std::string_view path) {
    // The result is dropped: a path that is no folder leaves the current selection as it was.
    Select(std::string(path));
}

bool QtFolderBrowser::Select(const std::string& path) {
    const QModelIndex index = model_->index(ToQString(path));
    if (!index.isValid() || !model_->isDir(index)) {
        return false;
    }
    // Moving the current index emits currentChanged, so OK and the caller's callback follow as
    // after a click. Selecting the folder that is already current emits nothing.
    tree_->setCurrentIndex(index);
    tree_->scrollTo(index);
    return true;
}

void QtFolderBrowser::SetStatusText(std::string_view text) {
    status_->setText(ToQString(text));
}

std::string QtFolderBrowser::Prompt() const {
    return ToStdString(prompt_->text());
}

std::string QtFolderBrowser::StatusText() const {
    return ToStdString(status_->text());
}

std::string QtFolderBrowser::SelectedPath() const {
    const QModelIndex index = tree_->currentIndex();
    return index.isValid() ? ToStdString(model_->filePath(index)) : std::string();
}

void QtFolderBrowser::SelectionChanged() {
    const QModelIndex index = tree_->currentIndex();
    ok_->setEnabled(index.isValid());
    if (options_.onSelectionChanged) {
        std::optional<std::string> path;
        if (index.isValid()) {
            path = ToStdString(model_->filePath(index));
        }
        // The callback gets the browser itself and may set the status text. If it selects another
        // folder, this method is entered again before the callback returns.
        options_.onSelectionChanged(*this, path);
    }
}

QtFolderBrowser* QtFolderBrowser::Open() {
    return OpenBrowser().data();
}

std::optional<std::string> BrowseForFolder(Dialog& /*owner*/, const FolderBrowserOptions& options) {
    QtDialogWindow* ownerWindow = QtDialogWindow::TopmostVisible();
    QtFolderBrowser browser(ownerWindow != nullptr ? ownerWindow->Widget() : nullptr, options);
    // Published before the callback and exec(), because Open() is of use while the nested event
    // loop runs.
    OpenBrowser() = &browser;
    if (options.onInitialized) {
        options.onInitialized(browser);
    }
    const bool accepted = browser.exec() == QDialog::Accepted;
    // The browser object lives on to the end of this function, but Open() reports it only up to
    // the end of the modal run.
    OpenBrowser() = nullptr;
    // Without a window manager nobody hands the keyboard back to the page when the browser
    // closes; the page takes it itself.
    if (ownerWindow != nullptr && ownerWindow->IsVisible()) {
        ownerWindow->Widget()->activateWindow();
    }
    if (!accepted) {
        return std::nullopt;
    }
    // exec() only hides the dialog, so the tree can still be asked. An empty path means no current
    // folder and counts as a cancel.
    const std::string path = browser.SelectedPath();
    if (path.empty()) {
        return std::nullopt;
    }
    return path;
}

}  // namespace kitforge
