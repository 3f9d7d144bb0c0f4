/*
 * Checks how a topic is found in the help text by its context number and how its body is cut into
 * paragraphs. Most cases pass the text directly, without a file. A paragraph is compared as a
 * whole: indent, width of the item marker, whether a blank line sets it apart from the one before,
 * and the joined text.
 */
#include "platform/HelpFile.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kitforge {

// Lets GoogleTest print a paragraph in words when a comparison fails. It is found through the
// namespace of HelpParagraph, so it stays outside the unnamed one.
void PrintTo(const HelpParagraph& paragraph, std::ostream* out) {
    *out << "{indent " << paragraph.indent << ", marker " << paragraph.markerWidth
         << (paragraph.spaced ? ", spaced" : "") << ", \"" << paragraph.text << "\"}";
}

namespace {

// The first topic has CR LF line ends and the second bare LF, so both must be accepted. A comment
// stands before the topics and another inside a body.
constexpr std::string_view kHelp =
    "# comment\n"
    "@topic 6\r\n"
    "Output folder\r\n"
    "Type the\r\n"
    "folder.\r\n"
    "\r\n"
    "@topic 132143\n"
    "The first page\n"
    "Body line one\n"
    "# not shown\n"
    "Body line two\n\n\n";

TEST(HelpFile, FindsATopicByContextWithItsTitleAndBody) {
    const auto topic = HelpFile::FindTopicInText(kHelp, 6);
    ASSERT_TRUE(topic.has_value());
    EXPECT_EQ(topic->title, "Output folder");
    EXPECT_EQ(topic->paragraphs, (std::vector<HelpParagraph>{{0, 0, false, "Type the folder."}}));

    const auto last = HelpFile::FindTopicInText(kHelp, 132143);
    ASSERT_TRUE(last.has_value());
    // The comment between the two body lines is dropped and does not split the paragraph. The
    // blank lines at the end add none.
    EXPECT_EQ(last->paragraphs,
              (std::vector<HelpParagraph>{{0, 0, false, "Body line one Body line two"}}));
}

TEST(HelpFile, AMissingTopicOrFileIsNoTopic) {
    EXPECT_FALSE(HelpFile::FindTopicInText(kHelp, 7).has_value());
    // Context 0 is asked for on purpose: a number that cannot be read must not count as 0.
    EXPECT_FALSE(HelpFile::FindTopicInText("@topic x\nTitle\n", 0).has_value());
    EXPECT_FALSE(HelpFile::FindTopic("/nonexistent/kitforge.HLP", 6).has_value());
}

struct FlowCase {
    const char* name;
    const char* body;
    std::vector<HelpParagraph> expected;
};

// A marker such as "1. " is 3 wide, so at indent 2 the item's text starts in column 5. A following
// line indented by 5 continues the item, while one indented by 2 starts a paragraph of its own.
TEST(HelpFile, JoinsTheLinesOfAParagraphAndStartsANewOneWhereTheFileDoes) {
    const FlowCase cases[] = {
        {"a blank line between paragraphs",
         "One line  \nand the next.\n\n\nAnother.\n",
         {{0, 0, false, "One line and the next."}, {0, 0, true, "Another."}}},
        {"a term and its indented description",
         "Value\n  The value to\n  preset.\nSetting\n",
         {{0, 0, false, "Value"}, {2, 0, false, "The value to preset."}, {0, 0, false, "Setting"}}},
        {"numbered items continued past their marker",
         "Steps:\n\n  1. If a\n     source.\n  2. The files\n     are copied.\n",
         {{0, 0, false, "Steps:"},
          {2, 3, true, "1. If a source."},
          {2, 3, false, "2. The files are copied."}}},
        {"a line under an item not at its text column",
         "  1. First\n  second\n",
         {{2, 3, false, "1. First"}, {2, 0, false, "second"}}},
        {"dashes and stars are items",
         "- one\n* two\n  more\n",
         {{0, 2, false, "- one"}, {0, 2, false, "* two more"}}},
        {"a number without a blank after its dot is no item",
         "Needs\n3.5 MB.\n",
         {{0, 0, false, "Needs 3.5 MB."}}},
        {"blank lines before the first paragraph and at the end",
         "\n  \nText\n\n\n",
         {{0, 0, false, "Text"}}},
        {"no body", "", {}},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto topic = HelpFile::FindTopicInText(std::string("@topic 1\nTitle\n") + c.body, 1);
        ASSERT_TRUE(topic.has_value());
        EXPECT_EQ(topic->paragraphs, c.expected);
    }
}

}  // namespace
}  // namespace kitforge
