// The list of friends to take along to a scene group, from the shipped template: who is
// listed and in which order, the empty-list texts, the invitation and the refill; and the
// notification of an invitation on both sides, with its countdown.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventBus.h"
#include "core/events/EventSubscription.h"
#include "net/time/TimeFormatter.h"
#include "protocol/AZFriendAnswerInviteRequestModule.h"
#include "protocol/AZFriendInviteResponseModule.h"
#include "protocol/FriendMapQuestStatusRequestModule.h"
#include "protocol/FriendlistResponseModule.h"
#include "social/FriendMapQuestStatusData.h"
#include "social/Friendlist.h"
#include "social/SocialMessageHandlers.h"
#include "social/ui/MatchmakingFriendlistUi.h"
#include "social/ui/MatchmakingInviteNotificationUi.h"
#include "support/FriendRecords.h"
#include "support/LogCapture.h"
#include "support/RecordingTravel.h"
#include "support/ScopedPort.h"
#include "support/StubWorldObjectWindows.h"
#include "ui/ShippedWindowTest.h"
#include "world/records/FakeFriendConfigDesc.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;
using protocol::FriendModule;
using State = protocol::FriendModule::State;

// Opens the shipped friend list and the invitation notification against recorded travel and
// recorded requests, and reads the results from their widgets. Data enters as it does in the game:
// friend records through the global friend list, status answers through the event bus and
// invitations through the message handler. The friends have to be set before an invitation
// arrives, because the inviter is looked up among them. A tap then ends either in the travel
// recorder or in a request to the server. The last test needs no window, as it calls a static
// function directly.
constexpr int32_t kForest = 210030;

using testing::FriendRecord;

class MatchmakingFriendlistUiTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        // Travel is installed by address and belongs to the fixture, so TearDown takes it out
        // before the object is destroyed.
        Game::InstallTravel(&travel);
    }
    void TearDown() override {
        Game::InstallTravel(nullptr);
        // The friend list is global; a fresh one keeps the friends of this test from being found
        // by the next, which matters to the test with a stranger.
        Game::Friendlist() = Friendlist();
        ShippedWindowTest::TearDown();
    }

    // Replaces the whole list, as a server message would, and so also refills a friend list window
    // that is open at that time.
    static void Friends(std::vector<FriendModule> friends) {
        protocol::FriendlistResponseModule message;
        message.friendlist = std::move(friends);
        Game::Friendlist().UpdateFriendlist(message);
    }
    // Setup comes before Open so that the window knows its location when it appears. A null result
    // means that the window could not be had, and callers assert on it before they go on.
    MatchmakingFriendlistUi* OpenFor(int32_t group, bool expedition = false) {
        MatchmakingFriendlistUi* list = manager->GetUiElementInstance<MatchmakingFriendlistUi>();
        if (list == nullptr) return nullptr;
        list->Setup(group, expedition);
        list->Open();
        return list;
    }
    // Reads the names in the order of the item list, so a comparison covers the sorting as well as
    // the selection.
    static std::vector<std::string> Names(const MatchmakingFriendlistUi& list) {
        std::vector<std::string> names;
        for (const auto& item : list.friendItemUiList) names.push_back(item->nameText->text());
        return names;
    }

    testing::RecordingTravel travel;
};

TEST_F(MatchmakingFriendlistUiTest, OnlineFriendsAreListedByLevelThenLastVisitAndInvitedWithTheTravel) {
    Friends({FriendRecord(11, "Ada", 7, State::ONLINE, 100), FriendRecord(12, "Bo", 9, State::OFFLINE, 900),
             FriendRecord(13, "Cy", 7, State::ONLINE, 300), FriendRecord(14, "Di", 12, State::ONLINE, 50),
             FriendRecord(FakeFriendConfigDesc::FakeFriendPlayerId, "Helper", 30, State::ONLINE)});
    MatchmakingFriendlistUi* list = OpenFor(kForest);
    ASSERT_NE(list, nullptr);
    // Bo is left out for being offline and the helper for being the fake friend, although that one
    // is online and has the highest level. Di leads with level 12; Cy and Ada share level 7, and
    // Cy's later visit, 300 against 100, puts Cy first.
    EXPECT_THAT(Names(*list), ElementsAre("Di", "Cy", "Ada"));
    EXPECT_EQ(list->txtHeader->text(), "friendlist.header.matchmake");
    EXPECT_FALSE(list->txtNoFriends->gameObject()->activeSelf());
    EXPECT_FALSE(list->buttonsContainer->activeSelf()) << "going alone is for expeditions";
    EXPECT_EQ(list->friendItemUiList[0]->lastPlayedText->text(), "friendlist.player_in_farm");

    // Index 1 is Cy in the sorted list, so the invitation has to carry id 13; an index into the
    // unsorted records would pick Bo.
    Tap(list->friendItemUiList[1]->btnInviteFriend.Get());
    EXPECT_THAT(travel.invited, ElementsAre(std::pair<int32_t, int64_t>{kForest, 13}));
    const auto asked = sender.Sent<protocol::FriendMapQuestStatusRequestModule>();
    // Exactly one status request goes out for the location, although the list was both set up and
    // opened.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->descId, kForest);
}

TEST_F(MatchmakingFriendlistUiTest, AnEmptyListSaysWhetherThereAreNoFriendsOrNoneOnline) {
    struct Case {
        std::vector<FriendModule> friends;
        const char* shown;
    };
    const Case cases[] = {{{}, "friendlist.empty_list.you_have_no_friends_yet"},
                          {{FriendRecord(21, "Ed", 3, State::OFFLINE)}, "friendlist.empty_list.your_friends_are_offline"}};
    for (const Case& c : cases) {
        Friends(c.friends);
        // Opened as an expedition, so the buttons for going alone have to show even when there is
        // nobody to invite.
        MatchmakingFriendlistUi* list = OpenFor(kForest, true);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->friendItemUiList.empty());
        EXPECT_TRUE(list->txtNoFriends->gameObject()->activeSelf());
        EXPECT_EQ(list->txtNoFriends->text(), c.shown);
        EXPECT_TRUE(list->buttonsContainer->activeSelf());
        // Closes the window and runs a frame, so that the next case opens it again instead of
        // working on one still open.
        list->Close();
        Step();
    }
}

TEST_F(MatchmakingFriendlistUiTest, AChangedFriendListRefillsTheOpenListForItsSceneGroup) {
    Friends({FriendRecord(31, "Flo", 4, State::ONLINE)});
    MatchmakingFriendlistUi* list = OpenFor(kForest);
    ASSERT_NE(list, nullptr);
    // Flo goes offline and Gus comes online in a single update, so the refill has to drop an item
    // as well as add one. The window is not set up again and has to remember its location by
    // itself.
    Friends({FriendRecord(31, "Flo", 4, State::OFFLINE), FriendRecord(32, "Gus", 5, State::ONLINE)});
    EXPECT_THAT(Names(*list), ElementsAre("Gus"));
    EXPECT_EQ(list->sceneGroupDescId, kForest);
}

// What the list asks of the windows beside it: the level info panel of the location's map
// quest when it is set up (unless the caller says not to), the world map's location panel
// again when it closes.
struct PanelWindows : testing::StubWorldObjectWindows {
    // Records the location of each request, so a test can count the panels and see which place
    // they were for.
    bool ShowMatchmakingLevelInfo(int32_t sceneGroupDescId) override {
        infoPanels.push_back(sceneGroupDescId);
        return true;
    }
    bool ReopenLocationPanel() override {
        ++reopened;
        return true;
    }
    std::vector<int32_t> infoPanels;
    int reopened = 0;
};

TEST_F(MatchmakingFriendlistUiTest, TheLevelInfoPanelComesUnlessTheCallerSaysNoAndClosingBringsBackTheLocation) {
    PanelWindows windows;
    // Installed before the first Setup, which already asks for the panel. It is declared after the
    // windows object and so is destroyed before it.
    testing::ScopedPort<IWorldObjectWindows> installed(&windows);
    MatchmakingFriendlistUi* list = manager->GetUiElementInstance<MatchmakingFriendlistUi>();
    ASSERT_NE(list, nullptr);
    // Three setups but two panels: leaving out the last argument means yes, as does true, and only
    // the explicit false keeps the panel away.
    list->Setup(kForest, false);
    list->Setup(kForest, false, true);
    list->Setup(kForest, true, false);
    EXPECT_THAT(windows.infoPanels, ElementsAre(kForest, kForest));
    list->Open();
    list->Close();
    EXPECT_EQ(windows.reopened, 1);
}

// The answer to the status request marks who already did the location's daily map quest; a
// late answer for another location than the one shown changes nothing.
TEST_F(MatchmakingFriendlistUiTest, TheStatusAnswerMarksWhoDidTheDailyMapQuestOfTheShownLocation) {
    Friends({FriendRecord(41, "Hal", 6, State::ONLINE), FriendRecord(42, "Ida", 5, State::ONLINE)});
    MatchmakingFriendlistUi* list = OpenFor(kForest);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->friendItemUiList.size(), 2u);
    // Hal has level 6 and Ida level 5, so the sorting puts Hal at index 0 and Ida at index 1.
    MatchmakingFriendlistFriendsItemUi* hal = list->friendItemUiList[0].Get();
    MatchmakingFriendlistFriendsItemUi* ida = list->friendItemUiList[1].Get();
    EXPECT_FALSE(hal->dailyQuestIndicator->activeSelf());

    FriendMapQuestStatusData other;
    other.SceneGroupDescId = kForest + 1;
    // Names both friends, so a list that ignored the location would show Hal's checkmark at once.
    other.questCompletedFriendIdSet = {41, 42};
    Game::EventBus().Post<TolvanEvent::FriendDailyQuestStatusReceived>(other);
    EXPECT_FALSE(hal->dailyQuestCheckmark->activeSelf()) << "an answer for another location";

    FriendMapQuestStatusData answer;
    answer.SceneGroupDescId = kForest;
    // Only Ida is named, so Hal checks the other side: an answer for the right location must leave
    // friends it doesn't name unmarked.
    answer.questCompletedFriendIdSet = {42};
    Game::EventBus().Post<TolvanEvent::FriendDailyQuestStatusReceived>(answer);
    EXPECT_FALSE(hal->dailyQuestCheckmark->activeSelf());
    EXPECT_TRUE(ida->dailyQuestCheckmark->activeSelf());
    EXPECT_EQ(hal->dailyQuestCalendarImage->color(), hal->dailyQuestNotCompletedColor);
    EXPECT_EQ(ida->dailyQuestCalendarImage->color(), ida->dailyQuestCompletedColor);
    // Were the two colours equal, both checks above would pass whichever of them had been applied.
    EXPECT_NE(ida->dailyQuestCompletedColor, ida->dailyQuestNotCompletedColor) << "the template tells them apart";
}

class MatchmakingInviteNotificationUiTest : public MatchmakingFriendlistUiTest {
protected:
    // The server's message of a friend's invitation, as the client's handler takes it.
    static void InvitedBy(int64_t playerId, int32_t group = kForest) {
        protocol::AZFriendInviteResponseModule message;
        message.playerId = playerId;
        message.sceneGroupDescId = group;
        SocialMessageHandlers().HandleFriendAZInviteResponse(message);
    }
    // Only looks for a notification that already exists and does not create one, so null tells
    // that none has been shown so far.
    MatchmakingInviteNotificationUi* Notification() {
        return manager->FindCachedUiElement<MatchmakingInviteNotificationUi>();
    }
    // A part counts as hidden when it is missing as well as when it is inactive, so the checks
    // hold for either way of leaving a button out.
    static bool Shown(const engine::Component* part) { return part != nullptr && part->gameObject()->activeSelf(); }
};

TEST_F(MatchmakingInviteNotificationUiTest, TheInvitedPlayerMayJoinByTravellingOrCancelWithAnAnswer) {
    Friends({FriendRecord(41, "Ida", 8, State::ONLINE), FriendRecord(42, "Jo", 9, State::ONLINE)});
    int closes = 0;
    // The event is posted once for each notification that the player ends, by cancelling or by
    // joining; the counter is declared first because the callback writes to it.
    EventSubscription closed = EventSubscription::Listen<TolvanEvent::FriendAZInvitePopupClosed>(
        Game::EventBus(), [&closes] { ++closes; });

    InvitedBy(41);
    MatchmakingInviteNotificationUi* note = Notification();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->IsShown);
    EXPECT_EQ(note->messageText->text(), "friendlist.notification.friend_az_invite");
    // The countdown starts at ten seconds, given here in milliseconds.
    EXPECT_EQ(note->countdownText->text(), TimeFormatter::ToSecondsString(10000));
    EXPECT_FALSE(note->blocker->activeSelf()) << "the invited player may go on playing";
    EXPECT_TRUE(Shown(note->cancelButton.Get()));
    ASSERT_NE(note->inviteNotificationFriendItemUi.Get(), nullptr);
    EXPECT_EQ(note->inviteNotificationFriendItemUi->nameText->text(), "Ida");
    // The notification has its own wording: an online friend reads as being in the farm in the
    // friend list, but simply as online here.
    EXPECT_EQ(note->inviteNotificationFriendItemUi->lastPlayedText->text(), "friendlist.player_is_online");
    EXPECT_TRUE(Shown(note->inviteNotificationFriendItemUi->btnJoin.Get()));

    // A second invitation replaces the friend: one friend item at any time.
    InvitedBy(42);
    EXPECT_EQ(note->friendContainer->childCount(), 1);
    Tap(note->cancelButton.Get());
    const auto answers = sender.Sent<protocol::AZFriendAnswerInviteRequestModule>();
    ASSERT_EQ(answers.size(), 1u);
    // The answer has to go to Jo, who replaced Ida, and not to the friend who invited first.
    EXPECT_EQ(answers[0]->playerId, 42);
    EXPECT_FALSE(answers[0]->accept);
    // One close after two invitations: replacing the friend in an open notification does not count
    // as closing it.
    EXPECT_EQ(closes, 1);
    // The notification is checked only after a frame has run, which gives the closing time to take
    // effect.
    Step();
    EXPECT_FALSE(note->IsShown);

    // Uses the pointer from before, since the same notification instance is shown again for a new
    // invitation.
    InvitedBy(41);
    Tap(note->inviteNotificationFriendItemUi->btnJoin.Get());
    // Joining is handed to the travel with the location and the inviter's id, and it posts the
    // close event just as cancelling does.
    EXPECT_THAT(travel.accepted, ElementsAre(std::pair<int32_t, int64_t>{kForest, 41}));
    EXPECT_EQ(closes, 2);
}

TEST_F(MatchmakingInviteNotificationUiTest, TheInvitersNotificationWaitsBehindTheBlockerAndEndsByItselfAfterTenSeconds) {
    Friends({FriendRecord(51, "Kim", 8, State::ONLINE)});
    MatchmakingFriendlistUi* list = OpenFor(kForest);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->friendItemUiList.size(), 1u);
    Tap(list->friendItemUiList[0]->btnInviteFriend.Get());
    MatchmakingInviteNotificationUi* note = Notification();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->messageText->text(), "friendlist.notification.friend_az_invite_waiting");
    EXPECT_TRUE(note->blocker->activeSelf());
    // The inviter can only wait: there is no cancel button, no join button on the friend item, and
    // the blocker is up.
    EXPECT_FALSE(Shown(note->cancelButton.Get()));
    ASSERT_NE(note->inviteNotificationFriendItemUi.Get(), nullptr);
    EXPECT_FALSE(Shown(note->inviteNotificationFriendItemUi->btnJoin.Get()));

    // Frames of 0.3 s: each wait ends a little after its second, so the shown value drops
    // by two at first.
    for (int frame = 0; frame < 4; ++frame) Step(0.3);
    // Four frames make 1.2 s, which leaves 8.8 of the ten seconds, and the text expected is the
    // one for 8.
    EXPECT_EQ(note->countdownText->text(), TimeFormatter::ToSecondsString(8000));
    for (int frame = 0; frame < 20; ++frame) Step(0.3);
    EXPECT_TRUE(note->IsShown) << "still counting at 7.2 s";
    // Starts at 7.2 s and may run up to 13.2 s, so the end is caught without fixing its exact
    // frame; the limit keeps a notification that never closes from hanging the test.
    for (int frame = 0; frame < 20 && note->IsShown; ++frame) Step(0.3);
    EXPECT_FALSE(note->IsShown);
    // Running out also has to remove the friend item, or the next invitation would find an old one
    // in the container.
    EXPECT_EQ(note->inviteNotificationFriendItemUi.Get(), nullptr);
    EXPECT_EQ(note->friendContainer->childCount(), 0);
}

TEST_F(MatchmakingInviteNotificationUiTest, AnInviteFromAStrangerShowsNothingAndAnUnknownZoneIsLogged) {
    testing::LogCapture log;
    // No friends were set, so id 77 cannot be found; the invitation ends in an error in the log
    // before any notification is created.
    InvitedBy(77);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Player with id '77' invited you to the adventure zone"));
    EXPECT_EQ(Notification(), nullptr);

    // An unknown location gives an empty text and a warning, so the caller gets a usable string in
    // this case too.
    EXPECT_EQ(MatchmakingInviteNotificationUi::GetAZDescText(999), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "scene group with id 999 not found"));
}

TEST(MatchmakingFriendlistFriendsItemUiTest, TheLineUnderTheNameSaysWhatTheFriendIsDoing) {
    struct Case {
        State state;
        protocol::SceneType scene;
        bool unlocked;
        const char* key;
    };
    // The rows show what wins over what: a location that is not unlocked hides that the friend is
    // online in the farm, and being offline hides the scene. Only the last three rows, online and
    // unlocked, get their text from the scene.
    const Case cases[] = {
        {State::ONLINE, protocol::SceneType::FARM, false, "friendlist.player_level_too_low"},
        {State::OFFLINE, protocol::SceneType::FARM, true, "friendlist.last_time_played"},
        {State::ONLINE, protocol::SceneType::ADVENTURE, true, "friendlist.player_in_adventure"},
        {State::ONLINE, protocol::SceneType::FARM, true, "friendlist.player_in_farm"},
        {State::ONLINE, protocol::SceneType::UNKNOWN, true, "friendlist.player_state_unkowm"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchmakingFriendlistFriendsItemUi::GetMessage(FriendRecord(1, "Hal", 1, c.state, 0, c.scene), c.unlocked),
                  c.key);
    }
}

}  // namespace
}  // namespace tolvan
