// The achievement toast: its texts, picture and tap.

#include "social/AnnouncementSender.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/events/EventBus.h"
#include "core/events/EventSubscription.h"
#include "core/events/SimpleAnnouncementData.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/loca/LocaSources.h"
#include "core/loca/StringPair.h"
#include "economy/records/AchievementDesc.h"
#include "support/LocaTables.h"

namespace tolvan {
namespace {

TEST(AnnouncementSenderTest, AReachedAchievementIsAnnouncedWithItsTitleAndOpensItsWindowOnTap) {
    testing::UseEnglishTable({StringPair("achievements.announcement.header", "Reached: {achievementname}"),
                              StringPair("achievement.harvest.title", "Busy <b>harvester</b>"),
                              StringPair("achievement.harvest.description", "Harvest objects")});
    std::optional<SimpleAnnouncementData> posted;
    EventSubscription listening = EventSubscription::Listen<TolvanEvent::OnAchievementAnnouncement>(
        Game::EventBus(), [&posted](const SimpleAnnouncementData& data) { posted = data; });
    int opened = 0;
    auto installed = AnnouncementSender::OpenAchievementsWindow();
    AnnouncementSender::OpenAchievementsWindow() = [&opened] { ++opened; };

    AchievementDesc desc;
    desc.id = 470001;
    desc.locaName = "achievement.harvest.title";
    desc.locaDescription = "achievement.harvest.description";
    AnnouncementSender::SendAchievementCompletedMessage(desc);

    ASSERT_TRUE(posted.has_value());
    EXPECT_EQ(posted->Header, "Reached: Busy <b>harvester</b>") << "the title is design data, shown as it is";
    EXPECT_EQ(posted->Message, "Harvest objects");
    ASSERT_TRUE(static_cast<bool>(posted->OnTap));
    posted->OnTap();
    EXPECT_EQ(opened, 1);

    AnnouncementSender::OpenAchievementsWindow() = installed;
    Loca::SetSources(LocaSources::Default());
    Loca::ResetInstance();
}

}  // namespace
}  // namespace tolvan
