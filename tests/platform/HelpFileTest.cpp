#include "platform/HelpFile.h"

#include <gtest/gtest.h>

namespace kitforge {
namespace {

constexpr std::string_view kHelp =
    "# comment\n"
    "@topic 6\r\n"
    "Output folder\r\n"
    "Type the folder.\r\n"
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
    EXPECT_EQ(topic->body, "Type the folder.");

    const auto last = HelpFile::FindTopicInText(kHelp, 132143);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->body, "Body line one\nBody line two");
}

TEST(HelpFile, AMissingTopicOrFileIsNoTopic) {
    EXPECT_FALSE(HelpFile::FindTopicInText(kHelp, 7).has_value());
    EXPECT_FALSE(HelpFile::FindTopicInText("@topic x\nTitle\n", 0).has_value());
    EXPECT_FALSE(HelpFile::FindTopic("/nonexistent/kitforge.HLP", 6).has_value());
}

}  // namespace
}  // namespace kitforge
