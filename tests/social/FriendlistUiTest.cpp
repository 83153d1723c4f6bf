// The friend list window from the shipped templates, opened by the head-up display's friends
// button: its three lists in their order with their actions, what the farmer tells the others
// while it is open, and the referral window it leads to, with the server's referral state.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/CharacterAnimationRequestModule.h"
#include "protocol/FriendInviteAcceptRequestModule.h"
#include "protocol/FriendReferralResponseModule.h"
#include "protocol/FriendlistResponseModule.h"
#include "social/FriendReferralData.h"
#include "social/Friendlist.h"
#include "social/ui/FriendReferralUi.h"
#include "social/ui/FriendlistItemsUi.h"
#include "social/ui/FriendlistUi.h"
#include "support/FriendRecords.h"
#include "support/RecordingTravel.h"
#include "ui/ShippedWindowTest.h"
#include "ui/hud/FriendlistButtonUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "world/records/SocialConfigDescs.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;
using protocol::FriendModule;
using State = protocol::FriendModule::State;
using Animation = protocol::CharacterAnimationState;

using testing::FriendRecord;

class FriendlistUiTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        Game::InstallTravel(&travel);
    }
    void TearDown() override {
        Game::InstallTravel(nullptr);
        Game::Friendlist() = Friendlist();
        Game::FriendReferral() = FriendReferralData();
        ShippedWindowTest::TearDown();
    }

    static void Lists(std::vector<FriendModule> friends, std::vector<FriendModule> invites = {},
                      std::vector<FriendModule> sent = {}, std::vector<FriendModule> recent = {}) {
        protocol::FriendlistResponseModule message;
        message.friendlist = std::move(friends);
        message.pendingInvites = std::move(invites);
        message.myFriendInvites = std::move(sent);
        message.recentlyPlayed = std::move(recent);
        Game::Friendlist().UpdateFriendlist(message);
    }
    // The window the friends button opens.
    FriendlistUi* OpenFromHud() {
        FriendlistButtonUi* button = manager->Catalogue().FriendlistButtonUi.Instance().Get();
        if (button == nullptr) return nullptr;
        Tap(button->friendlistButton.Get());
        return manager->Catalogue().FriendlistUi.NonCreateInstance();
    }
    std::vector<std::string> RowNames(const FriendlistUi& window) const {
        std::vector<std::string> names;
        engine::Transform* root = window.listItemsRoot.Get();
        for (int i = 0; root != nullptr && i < root->childCount(); ++i) {
            auto* row = root->GetChild(i)->gameObject()->GetComponent<FriendlistBaseItemUi>();
            names.push_back(row != nullptr ? row->playerNameText->text() : "<no row>");
        }
        return names;
    }
    std::vector<Animation> AnimationsSent() const {
        std::vector<Animation> states;
        for (const auto& sent : sender.Sent<protocol::CharacterAnimationRequestModule>()) states.push_back(sent->state);
        return states;
    }

    testing::RecordingTravel travel;
};

TEST_F(FriendlistUiTest, TheFriendsButtonOpensTheFriendsOnlineFirstThenByLevelAndTheFarmerLooksBusy) {
    Lists({FriendRecord(11, "Ada", 12, State::OFFLINE, 500), FriendRecord(12, "Bo", 7, State::ONLINE),
           FriendRecord(13, "Cy", 20, State::ONLINE), FriendRecord(14, "Di", 12, State::OFFLINE, 900)});
    FriendlistUi* window = OpenFromHud();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_EQ(window->transform()->parent(), manager->DynamicParent());
    EXPECT_THAT(RowNames(*window), ElementsAre("Cy", "Bo", "Di", "Ada"));
    EXPECT_FALSE(window->txtNoFriends->gameObject()->activeSelf());
    EXPECT_THAT(AnimationsSent(), ElementsAre(Animation::UI_SOCIAL));

    // A visit travels to that friend's farm.
    Tap(window->friendlistFriendsItemsUi.front()->btnVisitFriendFarm.Get());
    EXPECT_THAT(travel.friendFarms, ElementsAre(13));

    Tap(window->closeButton.Get());
    Step(1.0);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_THAT(AnimationsSent(), ElementsAre(Animation::UI_SOCIAL, Animation::IDLE));
}

TEST_F(FriendlistUiTest, TheInvitesTabListsTheReceivedToAnswerThenTheSentAsSentAndAFriendUpdateRefillsIt) {
    Lists({}, {FriendRecord(21, "Eve", 3, State::ONLINE)}, {FriendRecord(22, "Finn", 5, State::OFFLINE)});
    FriendlistUi* window = OpenFromHud();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->txtNoFriends->gameObject()->activeSelf()) << "no friends yet";
    Tap(window->tabFriendInvites.Get());
    EXPECT_EQ(window->currentListMode, FriendlistMode::FriendInvites);
    EXPECT_THAT(RowNames(*window), ElementsAre("Eve", "Finn"));
    engine::Transform* root = window->listItemsRoot.Get();
    auto* received = root->GetChild(0)->gameObject()->GetComponent<FriendlistRequestItemUi>();
    auto* sent = root->GetChild(1)->gameObject()->GetComponent<FriendlistFindPlayerItemUi>();
    ASSERT_NE(received, nullptr);
    ASSERT_NE(sent, nullptr);
    EXPECT_TRUE(sent->InvitationSentTextField->gameObject()->activeSelf());
    EXPECT_FALSE(sent->btnRequestFriendship->gameObject()->activeSelf());

    Tap(received->btnAccept.Get());
    const auto accepted = sender.Sent<protocol::FriendInviteAcceptRequestModule>();
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted.front()->playerId, 21);

    // The server's answer makes Eve a friend: the invites tab shown refills.
    Lists({FriendRecord(21, "Eve", 3, State::ONLINE)}, {}, {FriendRecord(22, "Finn", 5, State::OFFLINE)});
    EXPECT_THAT(RowNames(*window), ElementsAre("Finn"));
}

TEST_F(FriendlistUiTest, ARecentPlayerWhoIsAFriendOrAskedAlreadyOffersNoInvite) {
    Lists({FriendRecord(31, "Gus", 4, State::ONLINE)}, {}, {FriendRecord(32, "Hal", 4, State::ONLINE)},
          {FriendRecord(31, "Gus", 4, State::ONLINE), FriendRecord(32, "Hal", 4, State::ONLINE), FriendRecord(33, "Ivy", 9, State::ONLINE)});
    FriendlistUi* window = OpenFromHud();
    ASSERT_NE(window, nullptr);
    window->ChangeListMode(FriendlistMode::RecentPlayers);
    EXPECT_THAT(RowNames(*window), ElementsAre("Gus", "Hal", "Ivy"));
    std::vector<bool> offered;
    engine::Transform* root = window->listItemsRoot.Get();
    for (int i = 0; i < root->childCount(); ++i) {
        auto* row = root->GetChild(i)->gameObject()->GetComponent<FriendlistRecentlyItemUi>();
        offered.push_back(row->btnInviteFriend->gameObject()->activeSelf());
    }
    EXPECT_THAT(offered, ElementsAre(false, false, true));
}

TEST_F(FriendlistUiTest, TheReferralWindowShowsTheServersCodeAndCountAndWhetherACodeMayBeEntered) {
    auto desc = std::make_shared<FriendReferralDesc>();
    desc->milestones = {{1, 0, 1}, {3, 0, 1}, {5, 0, 1}};
    desc->maxLevelForEnteringCode = 10;
    FriendReferralUi* referral = manager->Catalogue().FriendReferralUi.Instance();
    ASSERT_NE(referral, nullptr);
    EXPECT_EQ(FriendReferralUi::RecruitedText(4, desc.get()), "4/5");
    EXPECT_EQ(FriendReferralUi::RecruitedText(0, nullptr), "0/0");

    // Each answer of the server refreshes the open window.
    referral->Open();
    Game::FriendReferral().Update(protocol::FriendReferralResponseModule(2, true, "FARM42"));
    EXPECT_EQ(referral->myCodeText->text(), "FARM42");
    // Which of the two depends on the player's level against the design's limit.
    EXPECT_NE(referral->activeEnterCode->activeSelf(), referral->unavailableEnterCode->activeSelf());
    EXPECT_FALSE(referral->postEnterCode->activeSelf());
    Game::FriendReferral().Update(protocol::FriendReferralResponseModule(3, false, "FARM42"));
    EXPECT_FALSE(referral->activeEnterCode->activeSelf());
    EXPECT_TRUE(referral->postEnterCode->activeSelf());
}

}  // namespace
}  // namespace tolvan
