// The communication panel from the shipped template, opened by the head-up display's button
// or a tap on an avatar: who it shows and how it pages through the others, the add-friend
// offer, the emotes it lists and what a tap on one does, and the button's badge.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "avatars/FarmerView.h"
#include "core/Account.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/UnlockInventory.h"
#include "engine/ui/Image.h"
#include "protocol/EmoteRequestModule.h"
#include "protocol/FriendInviteRequestModule.h"
#include "protocol/FriendlistResponseModule.h"
#include "quests/DescProgression.h"
#include "social/Friendlist.h"
#include "social/records/EmoteDesc.h"
#include "social/ui/EmoteUi.h"
#include "social/ui/PlayerCommunicationPagination.h"
#include "social/ui/PlayerCommunicationUi.h"
#include "social/ui/PlayerCommunicationUiEmotesPanel.h"
#include "social/ui/PlayerCommunicationUiPlayersPanel.h"
#include "support/FriendRecords.h"
#include "ui/ShippedWindowTest.h"
#include "ui/hud/PlayerCommunicationUiHudButton.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/widgets/NotificationBadge.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;

// The shipped emotes: the wave lists after the slot-machine cheer by its priority.
constexpr int32_t Wave = 180001;
// The higher id of the two, yet expected first in the list, so a panel that sorted by id instead
// of priority would fail the order checks below.
constexpr int32_t Cheer = 180008;

// Drives the real panel through the head-up display's button and reads the results off its
// widgets. The scene's players, friends, unlocks and seen marks live in the static Game state,
// which outlasts a case, so TearDown puts each of them back. Cases add players with Farmer(), open
// with OpenFromHud(), and only then use Players(), Shown(), Marks() or EmotesListed(), which need
// an existing panel.
class PlayerCommunicationUiTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        // Player 1 is the local player; the farmers the cases page through therefore start at id
        // 2.
        Game::Account().MyPlayerId = 1;
    }
    void TearDown() override {
        // The panel is closed while the players and lists it shows still exist; the step after it
        // gives the closing time to finish before that state is cleared.
        if (PlayerCommunicationUi* panel = Panel(); panel != nullptr && panel->IsShown) panel->Close();
        Step(1.0);
        Game::PlayersInScene().clear();
        // The handle to the own farmer is dropped along with the scene list, so the next case does
        // not measure distances from a farmer of this one.
        Game::Me() = {};
        Game::Account().MyPlayerId = 0;
        Game::Friendlist() = Friendlist();
        Game::UnlockInventory() = UnlockInventory();
        Game::DescProgression() = DescProgression();
        Game::IsSceneSyncCompleted().Unset();
        ShippedWindowTest::TearDown();
    }
    std::vector<StringPair> Texts() const override {
        return {{"player_communication.alreadyfriends", "Friends with {friendname}"},
                {"player_communication.alreadyinvited", "Invited {friendname}"}};
    }
    // Adds the farmer to the scene list but posts no event. A panel opened afterwards finds it
    // there; a panel already open learns of it only when the case posts RemotePlayerJoinedArea.
    // The order of the calls is the page order, and without `at` all farmers stand at the origin.
    static FarmerView* Farmer(int64_t playerId, const std::string& name, engine::Vector3 at = {}) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        auto* farmer = object->AddComponent<FarmerView>();
        farmer->PlayerId = playerId;
        farmer->PlayerName = name;
        Game::PlayersInScene().emplace_back(farmer);
        return farmer;
    }
    PlayerCommunicationUiHudButton* HudButton() const {
        return manager->Catalogue().PlayerCommunicationUiBtn.Instance().Get();
    }
    // May be null, since asking this way does not create the panel; TearDown relies on that for
    // cases that never opened it.
    PlayerCommunicationUi* Panel() const { return manager->Catalogue().PlayerCommunicationUi.NonCreateInstance(); }
    PlayerCommunicationUiPlayersPanel* Players() const { return Panel() != nullptr ? Panel()->playersPanel.Get() : nullptr; }
    // Returns null when there is no button or the tap brought up no panel, so callers assert on
    // the result before they touch the panel's parts.
    PlayerCommunicationUi* OpenFromHud() {
        PlayerCommunicationUiHudButton* button = HudButton();
        if (button == nullptr) return nullptr;
        Tap(button->button.Get());
        return Panel();
    }
    std::string Shown() const { return Players()->otherPlayerNameText->text(); }
    // Which page mark has the selected colour, one entry per mark.
    std::vector<bool> Marks() const {
        // Entry i belongs to page i: with three players and the second shown the result is false,
        // true, false. The size of the result also tells how many pages there are.
        std::vector<bool> selected;
        const PlayerCommunicationPagination* pagination = Players()->playerPagination.Get();
        engine::Transform* notches = pagination->notchContainer.Get();
        for (int i = 0; i < notches->childCount(); ++i) {
            const auto* image = notches->GetChild(i)->gameObject()->GetComponent<engine::Image>();
            selected.push_back(image->color() == pagination->notchSelectedColor);
        }
        return selected;
    }
    // Keeps the panel's own order, which is what the priority checks compare.
    std::vector<int32_t> EmotesListed() const {
        std::vector<int32_t> ids;
        for (const auto& emote : Panel()->emotesPanel->emotesList) ids.push_back(emote->emoteDesc->id);
        return ids;
    }
    // A press and release on the emote's icon, as a finger that does not drag.
    static void TapEmote(EmoteUi& emote) {
        // The trigger sits on the icon's object and takes the pointer events directly, without
        // going through the event system. A failed assertion leaves only this helper, not the
        // calling case.
        auto* trigger = emote.icnEmote->gameObject()->GetComponent<PointerEventsTrigger>();
        ASSERT_NE(trigger, nullptr);
        engine::PointerEventData data;
        trigger->OnPointerDown(data);
        trigger->OnPointerUp(data);
    }
    // In the order of sending, with repeats kept, so a doubled or a lost request shows up in the
    // comparison.
    std::vector<int32_t> EmotesSent() const {
        std::vector<int32_t> ids;
        for (const auto& sent : sender.Sent<protocol::EmoteRequestModule>()) ids.push_back(sent->descId);
        return ids;
    }
};

// No farmer is created at all, so the scene list is empty when the panel opens. It must still
// open, with the label in place of the player display.
TEST_F(PlayerCommunicationUiTest, AloneThePanelSaysNobodyElseIsHereAndHidesThePaging) {
    PlayerCommunicationUi* panel = OpenFromHud();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    PlayerCommunicationUiPlayersPanel* players = Players();
    ASSERT_NE(players, nullptr);
    EXPECT_TRUE(players->noPlayersLabel->gameObject()->activeSelf());
    EXPECT_FALSE(players->playerDisplayPanel->activeSelf());
    EXPECT_FALSE(players->addFriendButton->gameObject()->activeSelf());
    EXPECT_FALSE(players->playerPagination->gameObject()->activeSelf());

    // Nobody to add: the button's action only says so.
    players->AddOtherPlayerAsFriend();
    EXPECT_TRUE(sender.Sent<protocol::FriendInviteRequestModule>().empty());
}

// The own farmer stands at 0, Far at 30 and Near at 2 along x. Near wins although Far was added
// first, so the choice goes by distance and not by list order. The pages are Far, Near, which puts
// the selected mark second.
TEST_F(PlayerCommunicationUiTest, TheButtonShowsTheNearestOtherPlayerAndATapOnAnAvatarThatPlayer) {
    Game::Me() = engine::Handle<FarmerView>(Farmer(1, "Me", {0, 0, 0}));
    FarmerView* far = Farmer(2, "Far", {30, 0, 0});
    Farmer(3, "Near", {2, 0, 0});
    ASSERT_NE(OpenFromHud(), nullptr);
    EXPECT_EQ(Shown(), "Near");
    EXPECT_TRUE(Players()->playerDisplayPanel->activeSelf());
    EXPECT_THAT(Marks(), ElementsAre(false, true)) << "the own farmer is no page";

    // The panel is still open here: the tap moves it to the tapped player's page rather than
    // opening a second one.
    far->OnTap();
    EXPECT_EQ(Shown(), "Far");
    EXPECT_THAT(Marks(), ElementsAre(true, false));
}

// Walks one list through its changes: Ann, Ben, Cid; then Ann, Cid; then Ann, Cid, Dee; then Dee
// alone; then nobody. The panel stays open throughout, so each step tests how it follows the
// events.
TEST_F(PlayerCommunicationUiTest, PagingWrapsAroundBothWaysAndALeavingPlayerHandsOnThePlace) {
    Farmer(2, "Ann");
    Farmer(3, "Ben");
    FarmerView* cid = Farmer(4, "Cid");
    ASSERT_NE(OpenFromHud(), nullptr);
    PlayerCommunicationPagination* pagination = Players()->playerPagination.Get();
    ASSERT_NE(pagination, nullptr);
    EXPECT_TRUE(pagination->gameObject()->activeSelf());
    // All three stand on the same spot and no own farmer is set, so the first of the list is
    // shown.
    ASSERT_EQ(Shown(), "Ann");

    // From page 0 back goes to page 2, the last; the next tap forward goes from page 2 to page 0
    // again.
    Tap(pagination->prevPlayerBtn.Get());
    EXPECT_EQ(Shown(), "Cid");
    EXPECT_THAT(Marks(), ElementsAre(false, false, true));
    Tap(pagination->nextPlayerBtn.Get());
    EXPECT_EQ(Shown(), "Ann");
    Tap(pagination->nextPlayerBtn.Get());
    EXPECT_EQ(Shown(), "Ben");

    // Ben leaves: the next in the list moves into the shown place, one mark fewer.
    Game::EventBus().Post<TolvanEvent::PlayerExitedArea>(Game::PlayersInScene()[1]);
    // Ben held place 1 of three. With him gone Cid slides from place 2 to place 1, so the shown
    // index stays and only its player changes.
    EXPECT_EQ(Shown(), "Cid");
    EXPECT_THAT(Marks(), ElementsAre(false, true));
    // A newcomer joins the end of the list.
    FarmerView* dee = Farmer(5, "Dee");
    // The shown place is still 1, now of three marks: a newcomer at the end must not move the page
    // the player is looking at.
    Game::EventBus().Post<TolvanEvent::RemotePlayerJoinedArea>(engine::Handle<FarmerView>(dee));
    EXPECT_THAT(Marks(), ElementsAre(false, true, false));

    // Ann leaves from before the shown player, then Cid, who was shown, leaves too. Dee is the
    // only one left, and the paging goes although a player is still displayed.
    Game::EventBus().Post<TolvanEvent::PlayerExitedArea>(Game::PlayersInScene()[0]);
    Game::EventBus().Post<TolvanEvent::PlayerExitedArea>(engine::Handle<FarmerView>(cid));
    EXPECT_EQ(Shown(), "Dee");
    EXPECT_FALSE(pagination->gameObject()->activeSelf()) << "one player is no paging";
    // With the last one gone the open panel must fall back to the same state as one opened alone.
    Game::EventBus().Post<TolvanEvent::PlayerExitedArea>(engine::Handle<FarmerView>(dee));
    EXPECT_TRUE(Players()->noPlayersLabel->gameObject()->activeSelf());
    EXPECT_FALSE(Players()->playerDisplayPanel->activeSelf());
}

// The list is set before each opening, so this covers what the panel reads when it opens; the case
// after this one covers changes while it is open.
TEST_F(PlayerCommunicationUiTest, TheAddFriendOfferGoesOnceInvitedOrFriends) {
    const struct {
        const char* label;
        std::vector<protocol::FriendModule> friends, sent;
        bool offered;
        const char* text;
    } cases[] = {
        {"a stranger", {}, {}, true, ""},
        {"a friend", {testing::FriendRecord(2, "Ann", 3, protocol::FriendModule::State::ONLINE)}, {}, false,
         "Friends with Ann"},
        {"invited", {}, {testing::FriendRecord(2, "Ann", 3, protocol::FriendModule::State::ONLINE)}, false,
         "Invited Ann"},
    };
    Farmer(2, "Ann");
    for (const auto& each : cases) {
        protocol::FriendlistResponseModule lists;
        lists.friendlist = each.friends;
        lists.myFriendInvites = each.sent;
        // Each update has to replace both lists: if the friend of the second row survived into the
        // third, the label would still read "Friends with Ann" instead of "Invited Ann".
        Game::Friendlist().UpdateFriendlist(lists);
        ASSERT_NE(OpenFromHud(), nullptr) << each.label;
        EXPECT_EQ(Players()->addFriendButton->gameObject()->activeSelf(), each.offered) << each.label;
        EXPECT_EQ(Players()->cantAddPlayerLabel->gameObject()->activeSelf(), !each.offered) << each.label;
        // The text matters only while the label is visible, so the stranger's empty text is never
        // compared.
        if (!each.offered) EXPECT_EQ(Players()->cantAddPlayerLabel->text(), each.text) << each.label;
        // Closing and letting time pass makes the next row a new opening instead of a tap with the
        // panel still up.
        Panel()->Close();
        Step(1.0);
    }
}

// The offer changes to "Invited Ann" right after the tap, with no server answer in between, and to
// "Friends with Ann" once the new friend is announced.
TEST_F(PlayerCommunicationUiTest, AddingTheShownPlayerSendsTheInviteAndShowsItUntilTheFriendArrives) {
    Farmer(2, "Ann");
    ASSERT_NE(OpenFromHud(), nullptr);
    Tap(Players()->addFriendButton.Get());
    const auto invites = sender.Sent<protocol::FriendInviteRequestModule>();
    ASSERT_EQ(invites.size(), 1u);
    // The id of the shown player, not of the local one, which is 1.
    EXPECT_EQ(invites.front()->playerId, 2);
    EXPECT_FALSE(Players()->addFriendButton->gameObject()->activeSelf());
    EXPECT_EQ(Players()->cantAddPlayerLabel->text(), "Invited Ann");

    // The server's new friend: the list first, then the event the panel follows.
    protocol::FriendlistResponseModule lists;
    lists.friendlist = {testing::FriendRecord(2, "Ann", 3, protocol::FriendModule::State::ONLINE)};
    Game::Friendlist().UpdateFriendlist(lists);
    // The event carries the record taken from the list, so the list has to hold the friend before
    // the event is posted.
    Game::EventBus().Post<TolvanEvent::FriendNew>(Game::Friendlist().Friends().front());
    EXPECT_EQ(Players()->cantAddPlayerLabel->text(), "Friends with Ann");
}

// The badge counts owned emotes not yet seen: 0 with none owned, 1 after the wave is unlocked, 0
// again once the panel has listed it.
TEST_F(PlayerCommunicationUiTest, UnlockedEmotesListByPriorityAreSeenOnceListedAndClearTheBadge) {
    Game::IsSceneSyncCompleted().Set();
    PlayerCommunicationUiHudButton* button = HudButton();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->badge.Get(), nullptr);
    EXPECT_EQ(button->badge->Value(), 0) << "no emote owned";
    Game::UnlockInventory().Update({{Wave, 1}});
    EXPECT_EQ(button->badge->Value(), 1) << "a new emote";

    ASSERT_NE(OpenFromHud(), nullptr);
    EXPECT_THAT(EmotesListed(), ElementsAre(Wave));
    // Opening alone marks the emote as seen; no tap on it is needed.
    EXPECT_TRUE(Game::DescProgression().IsSeen(Wave));
    EXPECT_EQ(button->badge->Value(), 0);

    // One more unlock while the panel is open rebuilds the buttons, cheer first.
    Game::UnlockInventory().Update({{Wave, 1}, {Cheer, 1}});
    EXPECT_THAT(EmotesListed(), ElementsAre(Cheer, Wave));
    // Two children and not three: the wave's button from the first listing must be gone, not
    // merely joined by the two new ones.
    EXPECT_EQ(Panel()->emotesPanel->emotesParent->childCount(), 2);
}

// The cheer is sent twice in a row to show that a repeat of the same emote is not swallowed. Each
// round opens the panel anew, because a tap closes it.
TEST_F(PlayerCommunicationUiTest, EveryEmoteTapSendsOneRequestAndClosesThePanel) {
    Game::UnlockInventory().Update({{Wave, 1}, {Cheer, 1}});
    for (const int32_t expected : {Cheer, Cheer, Wave}) {
        ASSERT_NE(OpenFromHud(), nullptr);
        // Fetched again in each round, after the opening, so it refers to the buttons now shown.
        // The cheer lists first, hence index 0 for it and 1 for the wave; the size check guards
        // both.
        auto& emotes = Panel()->emotesPanel->emotesList;
        ASSERT_EQ(emotes.size(), 2u);
        TapEmote(*(expected == Cheer ? emotes[0] : emotes[1]).Get());
        // The closing needs time to run before IsShown is checked and before the button is tapped
        // again.
        Step(1.0);
        EXPECT_FALSE(Panel()->IsShown) << "each emote needs a new opening";
    }
    EXPECT_THAT(EmotesSent(), ElementsAre(Cheer, Cheer, Wave));
}

}  // namespace
}  // namespace tolvan
