#include "platform/qt/QtHelpWindow.h"

#include "platform/HelpWindow.h"
#include "platform/HelpWindowPlacement.h"
#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtText.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>

namespace kitforge {
namespace {

// Lines as long as this many average characters read well; narrower than the minimum, the
// window would rather stand over the wizard.
constexpr int kLineCharacters = 64;
constexpr int kMinimumLineCharacters = 36;
// A column of the file's indentation stands for two average characters, so that its two-blank
// indents read as indents of a definition list.
constexpr qreal kCharactersPerColumn = 2.0;

QPointer<QtHelpWindow>& TheWindow() {
    static QPointer<QtHelpWindow> window;
    return window;
}

// The wizard as the user sees it: the window at the root of the topmost dialog's chain of
// shown owners, so that help asked for from a question box goes beside the page under it.
QWidget* WizardWindow() {
    QtDialogWindow* topmost = QtDialogWindow::TopmostVisible();
    if (topmost == nullptr) {
        return nullptr;
    }
    QWidget* window = topmost->Widget();
    for (QWidget* owner = window->parentWidget(); owner != nullptr && owner->isVisible();
         owner = owner->parentWidget()) {
        window = owner;
    }
    return window;
}

Rect ToRect(const QRect& rect) {
    return Rect{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

}  // namespace

QtHelpWindow::QtHelpWindow() {
    setAttribute(Qt::WA_DeleteOnClose);
    setOpenLinks(false);
}

void QtHelpWindow::ShowTopic(const HelpTopic& topic) {
    topic_ = topic;
    setWindowTitle(ToQString(topic.title) + QStringLiteral(" - Help"));
    Fill(topic);
    if (!isVisible()) {
        PlaceBesideWizard();
    }
    show();
    // The offscreen platform has no stacking order to change, and says so on every call.
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
        raise();
    }
    activateWindow();
}

void QtHelpWindow::Fill(const HelpTopic& topic) {
    const QFontMetricsF metrics(font());
    const qreal column = metrics.averageCharWidth() * kCharactersPerColumn;
    const qreal gap = metrics.lineSpacing() * 0.6;
    document()->clear();
    QTextCursor cursor(document());

    QTextBlockFormat titleBlock;
    titleBlock.setBottomMargin(gap);
    QTextCharFormat titleChars;
    titleChars.setFontWeight(QFont::Bold);
    if (font().pointSizeF() > 0) {
        titleChars.setFontPointSize(font().pointSizeF() * 1.2);
    }
    cursor.setBlockFormat(titleBlock);
    cursor.insertText(ToQString(topic.title), titleChars);

    for (const HelpParagraph& paragraph : topic.paragraphs) {
        const QString text = ToQString(paragraph.text);
        // A list item hangs: its later lines start where the text after its marker does.
        const qreal marker = metrics.horizontalAdvance(text.left(paragraph.markerWidth));
        QTextBlockFormat block;
        block.setLeftMargin(paragraph.indent * column + marker);
        block.setTextIndent(-marker);
        block.setTopMargin(paragraph.spaced ? gap : 0);
        cursor.insertBlock(block, QTextCharFormat());
        cursor.insertText(text);
    }
    // The view's own cursor went along with the inserted text; a new topic is read from its top.
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

void QtHelpWindow::PlaceBesideWizard() {
    const QFontMetricsF metrics(font());
    const int chrome = static_cast<int>(2 * (document()->documentMargin() + frameWidth())) +
                       verticalScrollBar()->sizeHint().width();
    const int width = static_cast<int>(kLineCharacters * metrics.averageCharWidth()) + chrome;
    const int minimumWidth =
        static_cast<int>(kMinimumLineCharacters * metrics.averageCharWidth()) + chrome;
    QWidget* wizard = WizardWindow();
    if (wizard == nullptr) {
        resize(width, width * 3 / 4);
        return;
    }
    // This window gets the frame the window manager gave the wizard.
    const QRect wizardFrame = wizard->frameGeometry();
    const QRect wizardClient = wizard->geometry();
    const int frameWidth = wizardFrame.width() - wizardClient.width();
    const QScreen* screen = wizard->screen();
    const Rect frame =
        PlaceHelpWindow(ToRect(wizardFrame), width + frameWidth, minimumWidth + frameWidth,
                        ToRect(screen->availableGeometry()));
    setGeometry(frame.left + wizardClient.left() - wizardFrame.left(),
                frame.top + wizardClient.top() - wizardFrame.top(), frame.Width() - frameWidth,
                frame.Height() - (wizardFrame.height() - wizardClient.height()));
}

Rect QtHelpWindow::WindowRect() const {
    return ToRect(frameGeometry());
}

void QtHelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

QtHelpWindow* QtHelpWindow::Open() {
    QtHelpWindow* window = TheWindow();
    return window != nullptr && window->isVisible() ? window : nullptr;
}

void ShowHelpWindow(const HelpTopic& topic) {
    if (!TheWindow()) {
        TheWindow() = new QtHelpWindow();
    }
    TheWindow()->ShowTopic(topic);
}

void CloseHelpWindow() {
    if (TheWindow()) {
        TheWindow()->close();
    }
}

}  // namespace kitforge
