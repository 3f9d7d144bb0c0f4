/*
 * Describes what the program has on screen and answers its open message, which is either a
 * QMessageBox or the program's own question dialog. SetQuestionDialog must first tell which
 * template and controls make up that question, since OpenQuestion compares the visible dialogs
 * with it. Describing and answering both look for a message box before a question, so they mean
 * the same message as long as the screen does not change between them. All of this except the
 * stored question touches widgets directly and belongs on the toolkit's thread.
 */
#include "platform/qt/driver/QtScreen.h"

#include "platform/Dialog.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtFolderBrowser.h"
#include "platform/qt/QtHelpWindow.h"
#include "platform/qt/QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

namespace kitforge {
namespace {

// Set once, before the tests run, by the test program that knows the program's templates.
QuestionDialog& ProgramQuestion() {
    // Made at the first call and shared by setter and readers without a lock, so it must not be
    // changed while the interface's thread may be reading it.
    static QuestionDialog question;
    return question;
}

QString WithMnemonicsResolved(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Steps over the marker and lets the next character through whatever it is, so "Save &&
        // E&xit" becomes "Save & Exit". A marker that ends the text has nothing after it: the loop
        // stops there instead of reading past the end, and "Go&" becomes "Go".
        if (text[i] == u'&' && ++i == text.size()) {
            break;
        }
        shown += text[i];
    }
    return shown;
}

QMessageBox* OpenMessageBox() {
    // The toolkit lists hidden top-level widgets too, so a box counts only while it is visible.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

QtDialogWindow* OpenQuestion() {
    for (QtDialogWindow* window : QtDialogWindow::All()) {
        if (window->OwnerDialog().TemplateId() == ProgramQuestion().templateId &&
            window->IsVisible()) {
            return window;
        }
    }
    return nullptr;
}

// Activates the window first, so that the key arrives as it would from a user. A key that the
// focused widget leaves unhandled climbs to its parents, which is how Return and Escape reach the
// dialog.
void Press(QWidget* widget, Qt::Key key) {
    widget->activateWindow();
    QApplication::setActiveWindow(widget);
    QWidget* focus = widget->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : widget, key);
}

bool AnswerQuestion(QtDialogWindow& question, Answer answer) {
    switch (answer) {
        case Answer::Ok:
            // FindControl's result is used directly, so the question's template must hold both an
            // OK and a cancel control for these two answers.
            QTest::mouseClick(question.FindControl(kIdOk)->Widget(), Qt::LeftButton);
            return true;
        case Answer::Cancel:
            QTest::mouseClick(question.FindControl(kIdCancel)->Widget(), Qt::LeftButton);
            return true;
        case Answer::Enter:
            Press(question.Widget(), Qt::Key_Return);
            return true;
        case Answer::Escape:
            Press(question.Widget(), Qt::Key_Escape);
            return true;
        case Answer::CloseBox:
            question.Widget()->close();
            return true;
    }
    return false;
}

bool AnswerBox(QMessageBox& box, Answer answer) {
    switch (answer) {
        // Both answers click the first button in the box's list; they differ only for the
        // program's question dialog.
        case Answer::Ok:
        case Answer::Cancel:
            QTest::mouseClick(box.buttons().front(), Qt::LeftButton);
            return true;
        case Answer::Enter:
            Press(&box, Qt::Key_Return);
            return true;
        case Answer::Escape:
            Press(&box, Qt::Key_Escape);
            return true;
        case Answer::CloseBox:
            // The box may ignore the close when it has no escape button. The result true says that
            // the answer was sent, not that the box has gone.
            box.close();
            return true;
    }
    return false;
}

void DescribeDialog(std::string& out, QtDialogWindow& window) {
    out += "dialog " + std::to_string(window.OwnerDialog().TemplateId()) + " \"" +
           ToStdString(window.Widget()->windowTitle()) + "\"" +
           (window.IsVisible() ? " shown\n" : " hidden\n");
    // A hidden dialog gets its heading line only; its controls are left out.
    if (!window.IsVisible()) {
        return;
    }
    // Walks the direct children only, and skips objects that are no widgets and widgets that
    // belong to no control. A disabled button with the number 1 gives: 1: "OK" disabled.
    for (QObject* child : window.Widget()->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        QtControl* control = widget != nullptr ? window.ControlOf(widget) : nullptr;
        if (control == nullptr) {
            continue;
        }
        out += "  " + std::to_string(control->Id()) + ": \"" + ShownText(*control) + "\"" +
               (widget->isEnabled() ? "" : " disabled") + "\n";
    }
}

}  // namespace

std::string ShownText(const QtControl& control) {
    const QWidget* widget = control.Widget();
    // QLabel draws markers only once it has a buddy for the mnemonic to hand the focus to.
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // The same text can come out in two ways: "R&D" stays as it is on a label without a buddy,
        // and becomes "RD" on a label with one.
        return ToStdString(label->buddy() != nullptr ? WithMnemonicsResolved(label->text())
                                                     : label->text());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return ToStdString(WithMnemonicsResolved(button->text()));
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        return ToStdString(WithMnemonicsResolved(group->title()));
    }
    return control.Text();
}

void Driver::SetQuestionDialog(const QuestionDialog& question) {
    ProgramQuestion() = question;
}

// Lists hidden dialogs as well as shown ones, which lets a failure report tell a dialog that is
// hidden from one that does not exist.
std::string DescribeScreen() {
    std::string out;
    for (QtDialogWindow* window : QtDialogWindow::All()) {
        DescribeDialog(out, *window);
    }
    if (QMessageBox* box = OpenMessageBox()) {
        out += "message box \"" + ToStdString(box->windowTitle()) +
               "\": " + ToStdString(box->text()) + "\n";
    }
    if (QtFolderBrowser* browser = QtFolderBrowser::Open()) {
        out += "folder browser \"" + browser->Prompt() + "\" at " + browser->SelectedPath() + "\n";
    }
    if (const QtHelpWindow* help = QtHelpWindow::Open()) {
        out += "help topic " + std::to_string(help->Topic().context) + " \"" + help->Topic().title +
               "\"\n";
    }
    return out.empty() ? "(nothing)" : out;
}

std::optional<OpenMessage> DescribeOpenMessage() {
    if (QMessageBox* box = OpenMessageBox()) {
        // The third field tells a message box, false, from the program's question, true. The last
        // is set for a box by its warning icon, and for a question by the mere presence of its
        // icon control.
        return OpenMessage{ToStdString(box->windowTitle()), ToStdString(box->text()), false,
                           box->icon() == QMessageBox::Warning};
    }
    if (QtDialogWindow* question = OpenQuestion()) {
        // A question without the text control is still described, with an empty text.
        const QtControl* text = question->FindControl(ProgramQuestion().textControl);
        return OpenMessage{ToStdString(question->Widget()->windowTitle()),
                           text != nullptr ? ShownText(*text) : std::string(), true,
                           question->FindControl(ProgramQuestion().iconControl) != nullptr};
    }
    return std::nullopt;
}

// False means that no message was open, or that the answer was none of the listed values; in both
// cases nothing was sent.
bool AnswerOpenMessage(Answer answer) {
    if (QMessageBox* box = OpenMessageBox()) {
        return AnswerBox(*box, answer);
    }
    if (QtDialogWindow* question = OpenQuestion()) {
        return AnswerQuestion(*question, answer);
    }
    return false;
}

}  // namespace kitforge
