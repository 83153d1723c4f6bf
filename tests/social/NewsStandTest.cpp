// The older news stand stays switched off in this client: its messages change nothing. Were
// it switched on, it would keep the entries of the versions the client reads, newest last.

#include <gtest/gtest.h>

#include <vector>

#include "protocol/SendNewsModule.h"
#include "social/NewsStand.h"

namespace tolvan {
namespace {

protocol::SendNewsModule Message(std::vector<int32_t> versions) {
    protocol::SendNewsModule message;
    for (std::size_t i = 0; i < versions.size(); ++i) {
        protocol::NewsEntryModule entry;
        entry.newsVersion = versions[i];
        entry.newsText = "news " + std::to_string(i);
        message.news.push_back(entry);
    }
    return message;
}

// Switches the stand on for one case and off again after it.
class EnabledNewsStand {
public:
    EnabledNewsStand() { NewsStand::IsFeatureEnabled = true; }
    ~EnabledNewsStand() { NewsStand::IsFeatureEnabled = false; }
};

TEST(NewsStandTest, AMessageIsIgnoredWhileTheStandIsSwitchedOff) {
    ASSERT_FALSE(NewsStand::IsFeatureEnabled);
    NewsStand stand;
    stand.Update(Message({1, 8}));
    EXPECT_FALSE(stand.newsList.has_value());
    EXPECT_EQ(stand.GetNewsCount(), 0);
    EXPECT_EQ(stand.GetNews(0), nullptr);
}

TEST(NewsStandTest, SwitchedOnItKeepsReadableVersionsAndOffsetsCountFromTheNewest) {
    const EnabledNewsStand enabled;
    NewsStand stand;
    stand.Update(Message({8, 9, 3, 7}));
    ASSERT_EQ(stand.GetNewsCount(), 3);
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {0, "news 3"}, {1, "news 2"}, {2, "news 0"}, {5, "news 0"}, {-1, "news 3"}};
    for (const auto& [offset, text] : cases) {
        const protocol::NewsEntryModule* entry = stand.GetNews(offset);
        ASSERT_NE(entry, nullptr) << offset;
        EXPECT_EQ(entry->newsText, text) << "offset " << offset;
    }
    stand.Update(Message({9}));
    EXPECT_EQ(stand.GetNewsCount(), 0) << "a message replaces the list";
    EXPECT_EQ(stand.GetNews(0), nullptr);
}

}  // namespace
}  // namespace tolvan
