// The list of friends to take along to a scene group, from the shipped template: who is
// listed and in which order, the empty-list texts, the invitation and the refill.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/FriendMapQuestStatusRequestModule.h"
#include "protocol/FriendlistResponseModule.h"
#include "social/Friendlist.h"
#include "social/ui/MatchmakingFriendlistUi.h"
#include "support/RecordingTravel.h"
#include "ui/ShippedWindowTest.h"
#include "world/records/FakeFriendConfigDesc.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;
using protocol::FriendModule;
using State = protocol::FriendModule::State;

constexpr int32_t kForest = 210030;

FriendModule Buddy(int64_t id, const std::string& name, int32_t level, State state, int64_t lastSeen = 0,
                   protocol::SceneType scene = protocol::SceneType::FARM) {
    FriendModule buddy;
    buddy.playerId = id;
    buddy.name = name;
    buddy.level = level;
    buddy.state = state;
    buddy.timestamp = lastSeen;
    buddy.sceneType = scene;
    return buddy;
}

class MatchmakingFriendlistUiTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        Game::InstallTravel(&travel);
    }
    void TearDown() override {
        Game::InstallTravel(nullptr);
        Game::Friendlist() = Friendlist();
        ShippedWindowTest::TearDown();
    }

    static void Friends(std::vector<FriendModule> friends) {
        protocol::FriendlistResponseModule message;
        message.friendlist = std::move(friends);
        Game::Friendlist().UpdateFriendlist(message);
    }
    MatchmakingFriendlistUi* OpenFor(int32_t group, bool expedition = false) {
        MatchmakingFriendlistUi* list = manager->GetUiElementInstance<MatchmakingFriendlistUi>();
        if (list == nullptr) return nullptr;
        list->Setup(group, expedition);
        list->Open();
        return list;
    }
    static std::vector<std::string> Names(const MatchmakingFriendlistUi& list) {
        std::vector<std::string> names;
        for (const auto& item : list.friendItemUiList) names.push_back(item->nameText->text());
        return names;
    }

    testing::RecordingTravel travel;
};

TEST_F(MatchmakingFriendlistUiTest, OnlineFriendsAreListedByLevelThenLastVisitAndInvitedWithTheTravel) {
    Friends({Buddy(11, "Ada", 7, State::ONLINE, 100), Buddy(12, "Bo", 9, State::OFFLINE, 900),
             Buddy(13, "Cy", 7, State::ONLINE, 300), Buddy(14, "Di", 12, State::ONLINE, 50),
             Buddy(FakeFriendConfigDesc::FakeFriendPlayerId, "Helper", 30, State::ONLINE)});
    MatchmakingFriendlistUi* list = OpenFor(kForest);
    ASSERT_NE(list, nullptr);
    EXPECT_THAT(Names(*list), ElementsAre("Di", "Cy", "Ada"));
    EXPECT_EQ(list->txtHeader->text(), "friendlist.header.matchmake");
    EXPECT_FALSE(list->txtNoFriends->gameObject()->activeSelf());
    EXPECT_FALSE(list->buttonsContainer->activeSelf()) << "going alone is for expeditions";
    EXPECT_EQ(list->friendItemUiList[0]->lastPlayedText->text(), "friendlist.player_in_farm");

    Tap(list->friendItemUiList[1]->btnInviteFriend.Get());
    EXPECT_THAT(travel.invited, ElementsAre(std::pair<int32_t, int64_t>{kForest, 13}));
    const auto asked = sender.Sent<protocol::FriendMapQuestStatusRequestModule>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->descId, kForest);
}

TEST_F(MatchmakingFriendlistUiTest, AnEmptyListSaysWhetherThereAreNoFriendsOrNoneOnline) {
    struct Case {
        std::vector<FriendModule> friends;
        const char* shown;
    };
    const Case cases[] = {{{}, "friendlist.empty_list.you_have_no_friends_yet"},
                          {{Buddy(21, "Ed", 3, State::OFFLINE)}, "friendlist.empty_list.your_friends_are_offline"}};
    for (const Case& c : cases) {
        Friends(c.friends);
        MatchmakingFriendlistUi* list = OpenFor(kForest, true);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->friendItemUiList.empty());
        EXPECT_TRUE(list->txtNoFriends->gameObject()->activeSelf());
        EXPECT_EQ(list->txtNoFriends->text(), c.shown);
        EXPECT_TRUE(list->buttonsContainer->activeSelf());
        list->Close();
        Step();
    }
}

TEST_F(MatchmakingFriendlistUiTest, AChangedFriendListRefillsTheOpenListForItsSceneGroup) {
    Friends({Buddy(31, "Flo", 4, State::ONLINE)});
    MatchmakingFriendlistUi* list = OpenFor(kForest);
    ASSERT_NE(list, nullptr);
    Friends({Buddy(31, "Flo", 4, State::OFFLINE), Buddy(32, "Gus", 5, State::ONLINE)});
    EXPECT_THAT(Names(*list), ElementsAre("Gus"));
    EXPECT_EQ(list->sceneGroupDescId, kForest);
}

TEST(MatchmakingFriendlistFriendsItemUiTest, TheLineUnderTheNameSaysWhatTheFriendIsDoing) {
    struct Case {
        State state;
        protocol::SceneType scene;
        bool unlocked;
        const char* key;
    };
    const Case cases[] = {
        {State::ONLINE, protocol::SceneType::FARM, false, "friendlist.player_level_too_low"},
        {State::OFFLINE, protocol::SceneType::FARM, true, "friendlist.last_time_played"},
        {State::ONLINE, protocol::SceneType::ADVENTURE, true, "friendlist.player_in_adventure"},
        {State::ONLINE, protocol::SceneType::FARM, true, "friendlist.player_in_farm"},
        {State::ONLINE, protocol::SceneType::UNKNOWN, true, "friendlist.player_state_unkowm"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchmakingFriendlistFriendsItemUi::GetMessage(Buddy(1, "Hal", 1, c.state, 0, c.scene), c.unlocked),
                  c.key);
    }
}

}  // namespace
}  // namespace tolvan
