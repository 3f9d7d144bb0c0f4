/*
 * Opens the message dialog through Question, answers it through the driver and checks the text
 * shown and the result. DoModal runs inside Driver::Perform, which lets the test go on while the
 * dialog is open, so a result is read after the answer.
 */
#include "app/CMessageDlg.h"
#include "platform/Driver.h"
#include "platform/Notify.h"
#include "res/DialogIds.h"
#include "res/MessageTemplate.h"

#include <gtest/gtest.h>

#include <memory>

namespace kitforge::test {
namespace {

// Asks a question in the background and keeps the answer, as a page's handler would.
class Question {
public:
    // The lambda copies text but keeps this, and is still inside DoModal when the constructor
    // returns. The Question must therefore live until its dialog is answered.
    explicit Question(const std::string& text) {
        Driver::Perform([this, text] {
            dialog_.m_strText = text;
            result_ = dialog_.DoModal();
        });
    }

    void AskAgain(const std::string& text) {
        Driver::Perform([this, text] {
            dialog_.m_strText = text;
            result_ = dialog_.DoModal();
        });
    }

    // Holds 0 before the first answer, and the earlier answer while a second question is open.
    int Result() const { return result_; }

private:
    CMessageDlg dialog_;
    int result_ = 0;
};

struct AnswerCase {
    const char* name;
    Answer answer;
    int result;
};

TEST(MessageDlg, OkAndEnterAcceptCancelEscapeAndCloseBoxDecline) {
    const AnswerCase cases[] = {
        {"OK", Answer::Ok, kIdOk},
        {"Enter", Answer::Enter, kIdOk},
        {"Cancel", Answer::Cancel, kIdCancel},
        {"Escape", Answer::Escape, kIdCancel},
        {"close box", Answer::CloseBox, kIdCancel},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object on each turn starts with result 0, so the answer of the row before cannot
        // pass for this one.
        Question question("Go on?");
        const auto shown = Driver::Message();
        ASSERT_TRUE(shown.has_value());
        EXPECT_TRUE(shown->question);
        EXPECT_EQ(shown->caption, "Kitforge");
        EXPECT_EQ(shown->text, "Go on?");
        EXPECT_TRUE(Driver::HasFocus(IDD_MESSAGE, kIdOk));
        Driver::AnswerMessage(c.answer);
        EXPECT_FALSE(Driver::Message().has_value());
        EXPECT_EQ(question.Result(), c.result);
    }
}

TEST(MessageDlg, TheSameObjectAsksASecondQuestionWithOnlyTheNewText) {
    // Two paragraphs, so that a leftover of the first text would show beside the one word of the
    // second.
    Question question("First\n\nparagraph");
    Driver::AnswerMessage(Answer::Cancel);
    question.AskAgain("Second");
    EXPECT_EQ(Driver::Message()->text, "Second");
    Driver::AnswerMessage(Answer::Ok);
    EXPECT_EQ(question.Result(), kIdOk);
}

TEST(MessageDlg, ShowsAnEmptyTextAsAnEmptyAreaAndAmpersandsAsTheyAre) {
    Question empty("");
    EXPECT_EQ(Driver::ShownText(IDD_MESSAGE, IDC_MESSAGE_TEXT), "");
    Driver::AnswerMessage(Answer::Ok);

    // R&D must not lose its ampersand to a mnemonic, and A&&B must not shrink to A&B.
    Question ampersand("Copy \"/srv/R&D/\" into \"/srv/A&&B/\"?");
    EXPECT_EQ(Driver::ShownText(IDD_MESSAGE, IDC_MESSAGE_TEXT),
              "Copy \"/srv/R&D/\" into \"/srv/A&&B/\"?");
    Driver::AnswerMessage(Answer::Ok);
}

}  // namespace
}  // namespace kitforge::test
