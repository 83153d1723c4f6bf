// The friend list window from the shipped templates, opened by the head-up display's friends
// button: its lists in their order with their actions, the rows kept on a refresh, the fake
// friend, the help tab and its badge, the search, the badges, and what the farmer tells the
// others while it is open.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Flag.h"
#include "core/events/EventBus.h"
#include "economy/PlayerExp.h"
#include "engine/io/Preferences.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "protocol/CharacterAnimationRequestModule.h"
#include "protocol/FindFriendRequestModule.h"
#include "protocol/FriendInviteAcceptRequestModule.h"
#include "protocol/FriendInviteRequestModule.h"
#include "protocol/FriendMarkAsSeenRequestModule.h"
#include "protocol/FriendRemoveRequestModule.h"
#include "protocol/GiftRequestModule.h"
#include "protocol/FriendlistResponseModule.h"
#include "quests/DescProgression.h"
#include "social/Friendlist.h"
#include "social/FriendlistController.h"
#include "social/GiftingManager.h"
#include "social/ui/DeactivatableButtonUi.h"
#include "social/ui/FriendListFindFriendInputFieldUi.h"
#include "social/ui/FriendlistFindPlayerItemUi.h"
#include "social/ui/FriendlistFriendHelpItemUi.h"
#include "social/ui/FriendlistFriendsItemUi.h"
#include "social/ui/FriendlistRecentlyItemUi.h"
#include "social/ui/FriendlistRequestItemUi.h"
#include "social/ui/FriendlistTabUi.h"
#include "social/ui/FriendlistUi.h"
#include "support/FriendRecords.h"
#include "world/records/FakeFriendConfigDesc.h"
#include "support/RecordingTravel.h"
#include "ui/ShippedWindowTest.h"
#include "ui/hud/FriendlistButtonUi.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/views/FarmView.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;
using protocol::FriendModule;
using State = protocol::FriendModule::State;
using Animation = protocol::CharacterAnimationState;

using testing::FriendRecord;

// The shipped referral record and the fake friend's unlock level.
constexpr int32_t ReferralDescId = 130003;
constexpr int32_t FakeFriendUnlockLevel = 3;

// Gives each id an amount of 2, so both arrays have the same length and every id counts as a
// request. The record is taken by value, so the caller's own stays as it was.
FriendModule Asking(FriendModule record, std::vector<int32_t> descIds) {
    record.cargoRequestDescId = descIds;
    record.cargoRequestAmount = std::vector<int32_t>(descIds.size(), 2);
    return record;
}

// Runs the window against shared game state: the lists, the level, the travel and the cargo board
// hook are all reached through statics. What a test changes there has to be put back in TearDown,
// or in the test itself.
class FriendlistUiTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        // Game gets a pointer to a member of this fixture, so it has to be taken back before the
        // fixture is destroyed.
        Game::InstallTravel(&travel);
        // The hook reads cargoOpen at the time of the call, so a test can lock the board after
        // this by changing the member.
        FriendlistUi::IsCargoboardUnlocked = [this] { return cargoOpen; };
    }
    void TearDown() override {
        // A test may end with the window open, closed or never created, so both the pointer and
        // its state are checked.
        if (FriendlistUi* window = Window(); window != nullptr && window->IsShown) window->Close();
        // Gives the closing time to finish while the hooks and the lists it may still use are in
        // place; they are removed after this.
        Step(1.0);
        FriendlistUi::IsCargoboardUnlocked = nullptr;
        Game::InstallTravel(nullptr);
        Game::GameLevel() = {};
        Game::Friendlist() = Friendlist();
        Game::DescProgression() = DescProgression();
        Game::PlayerExp().SetTotal(0);
        Game::IsSceneSyncCompleted().Unset();
        ShippedWindowTest::TearDown();
    }

    // The two header texts that the tests compare, given by key.
    std::vector<StringPair> Texts() const override {
        return {{"friendlist.header.friend_list", "Friends"}, {"friendlist.header.find_friend", "Found"}};
    }
    // Sends a complete list message, so a list left out is emptied and not kept: a test that
    // changes one list has to pass the others again. Note the order: sent invites come before
    // recent players.
    static void Lists(std::vector<FriendModule> friends, std::vector<FriendModule> invites = {},
                      std::vector<FriendModule> sent = {}, std::vector<FriendModule> recent = {}) {
        protocol::FriendlistResponseModule message;
        message.friendlist = std::move(friends);
        message.pendingInvites = std::move(invites);
        message.myFriendInvites = std::move(sent);
        message.recentlyPlayed = std::move(recent);
        Game::Friendlist().UpdateFriendlist(message);
    }
    // Raises the total in tens until the level is reached, so the tests need not know the curve.
    // It starts again from 0 when the level is not reached yet, and does nothing when it is, so it
    // cannot lower a level. The bound of 100000 ends the loop if the level is out of reach.
    static void ReachLevel(int level) {
        for (int total = 0; Game::PlayerExp().Level() < level && total < 100000; total += 10)
            Game::PlayerExp().SetTotal(total);
    }
    // Looks the window up without creating it, so it can be null; the callers check for that.
    FriendlistUi* Window() const { return manager->Catalogue().FriendlistUi.NonCreateInstance(); }
    // The window the friends button opens.
    FriendlistUi* OpenFromHud() {
        // Goes the player's way, through a tap on the button, and gives null if the button is not
        // there, so a test stops at its own assertion.
        FriendlistButtonUi* button = manager->Catalogue().FriendlistButtonUi.Instance().Get();
        if (button == nullptr) return nullptr;
        Tap(button->friendlistButton.Get());
        return Window();
    }
    void TapTab(FriendlistTabUi* tab) {
        ASSERT_NE(tab, nullptr);
        engine::PointerEventData data;
        // Calls the toggle's click handler directly with empty pointer data, and so switches tabs
        // without a position on the screen.
        tab->toggle->OnPointerClick(data);
    }
    // Reads the rows from the scene and not from the window's own lists. A child without the asked
    // component stays in the result as null, so an index is still the row's position in a list
    // that mixes kinds of rows.
    template <class Row = FriendlistBaseItemUi>
    std::vector<Row*> Rows(const FriendlistUi& window) const {
        std::vector<Row*> rows;
        engine::Transform* root = window.listItemsRoot.Get();
        for (int i = 0; root != nullptr && i < root->childCount(); ++i)
            rows.push_back(root->GetChild(i)->gameObject()->GetComponent<Row>());
        return rows;
    }
    std::vector<std::string> RowNames(const FriendlistUi& window) const {
        std::vector<std::string> names;
        // Any kind of row will do here. A child that is no row gives a name of its own, so it
        // shows up in the comparison and is not skipped.
        for (const FriendlistBaseItemUi* row : Rows(window))
            names.push_back(row != nullptr ? row->playerNameText->text() : "<no row>");
        return names;
    }
    // The states in the order sent, from the start of the test; a comparison therefore also fails
    // on a message too many.
    std::vector<Animation> AnimationsSent() const {
        std::vector<Animation> states;
        for (const auto& sent : sender.Sent<protocol::CharacterAnimationRequestModule>()) states.push_back(sent->state);
        return states;
    }
    std::vector<protocol::FriendType> SeenMarksSent() const {
        std::vector<protocol::FriendType> types;
        for (const auto& sent : sender.Sent<protocol::FriendMarkAsSeenRequestModule>()) types.push_back(sent->friendType);
        return types;
    }
    static bool EmptyTextShown(const FriendlistUi& window) { return window.txtNoFriends->gameObject()->activeSelf(); }
    static int Badge(const FriendlistTabUi* tab) { return tab->NotificationBadge->Value(); }

    // Records the visits asked for, so a tap on a visit button can be checked by the id it passes
    // on.
    testing::RecordingTravel travel;
    bool cargoOpen = true;
};

TEST_F(FriendlistUiTest, TheFriendsButtonOpensTheFriendsOnlineFirstThenByLevelAndTheFarmerLooksBusy) {
    // The message order is the wrong one on purpose for the window: offline Ada comes first, and
    // the highest level third.
    Lists({FriendRecord(11, "Ada", 12, State::OFFLINE, 500), FriendRecord(12, "Bo", 7, State::ONLINE),
           FriendRecord(13, "Cy", 20, State::ONLINE), FriendRecord(14, "Di", 12, State::OFFLINE, 900)});
    FriendlistUi* window = OpenFromHud();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_EQ(window->transform()->parent(), manager->DynamicParent());
    // The online pair comes first, Cy at level 20 before Bo at 7. Di and Ada are both offline at
    // level 12, so the last value decides, 900 before 500.
    EXPECT_THAT(RowNames(*window), ElementsAre("Cy", "Bo", "Di", "Ada"));
    EXPECT_EQ(window->header->HeaderText->text(), "Friends");
    EXPECT_FALSE(EmptyTextShown(*window));
    EXPECT_THAT(AnimationsSent(), ElementsAre(Animation::UI_SOCIAL));

    // A visit travels to that friend's farm.
    Tap(window->friendlistFriendsItemsUi.front()->btnVisitFriendFarm.Get());
    // Row 0 is Cy after sorting, so the visit must carry 13 and not 11, the first id of the
    // message.
    EXPECT_THAT(travel.friendFarms, ElementsAre(13));

    Tap(window->header->CloseButton.Get());
    Step(1.0);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    // Opening and closing send one state each; a missing IDLE would leave the farmer looking busy
    // to the others.
    EXPECT_THAT(AnimationsSent(), ElementsAre(Animation::UI_SOCIAL, Animation::IDLE));
}

TEST_F(FriendlistUiTest, TheInvitesTabListsTheReceivedToAnswerThenTheSentAsSentAndMarksThemSeen) {
    FriendModule eve = FriendRecord(21, "Eve", 3, State::ONLINE);
    // The mark is what the badge counts, so the one received invite makes 1; the sent invite to
    // Finn adds nothing.
    eve.isNew = true;
    Lists({}, {eve}, {FriendRecord(22, "Finn", 5, State::OFFLINE)});
    FriendlistUi* window = OpenFromHud();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(EmptyTextShown(*window)) << "no friends yet";
    EXPECT_EQ(Badge(window->tabFriendInvites.Get()), 1);
    TapTab(window->tabFriendInvites.Get());
    EXPECT_EQ(window->currentListMode, FriendlistMode::FriendInvites);
    // Exactly one mark in all: opening on the empty friends tab sent none before this.
    EXPECT_THAT(SeenMarksSent(), ElementsAre(protocol::FriendType::FRIEND_INVITE));
    EXPECT_THAT(RowNames(*window), ElementsAre("Eve", "Finn"));
    // The tab mixes two kinds of rows: the received invite has buttons to answer, while the sent
    // one uses the row of the player search. Each is asked for by its own type at its own
    // position.
    auto* received = Rows<FriendlistRequestItemUi>(*window)[0];
    auto* sent = Rows<FriendlistFindPlayerItemUi>(*window)[1];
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
    // Finn has to be passed again above because the message replaces all lists; Eve has moved to
    // the friends and leaves this tab.
    EXPECT_THAT(RowNames(*window), ElementsAre("Finn"));
}

TEST_F(FriendlistUiTest, ARecentPlayerWhoIsAFriendOrAskedAlreadyOffersNoInvite) {
    // The three recent players cover the three cases: Gus is a friend, Hal has been sent an
    // invite, and Ivy is neither.
    Lists({FriendRecord(31, "Gus", 4, State::ONLINE)}, {}, {FriendRecord(32, "Hal", 4, State::ONLINE)},
          {FriendRecord(31, "Gus", 4, State::ONLINE), FriendRecord(32, "Hal", 4, State::ONLINE),
           FriendRecord(33, "Ivy", 9, State::ONLINE)});
    FriendlistUi* window = OpenFromHud();
    ASSERT_NE(window, nullptr);
    TapTab(window->tabRecentPlayers.Get());
    // Recent players keep the order of the message: Ivy comes last although her level, 9, is the
    // highest.
    EXPECT_THAT(RowNames(*window), ElementsAre("Gus", "Hal", "Ivy"));
    std::vector<bool> offered;
    for (const auto* row : Rows<FriendlistRecentlyItemUi>(*window))
        offered.push_back(row->btnInviteFriend->gameObject()->activeSelf());
    EXPECT_THAT(offered, ElementsAre(false, false, true));
}

TEST_F(FriendlistUiTest, WithTheListFullARecentPlayersInviteShowsTheLimitSendsNothingAndHidesItself) {
    int limitShown = 0;
    // Stands in for the popup, so the test can count how often the limit is shown.
    FriendlistController::MaxFriendsReachedPopup() = [&] { ++limitShown; };
    std::vector<FriendModule> friends;
    // Ids 100 to 149 make 50 friends, which fills the list.
    for (int64_t id = 100; id < 150; ++id) friends.push_back(FriendRecord(id, "F" + std::to_string(id), 2, State::OFFLINE));
    Lists(friends, {}, {}, {FriendRecord(33, "Ivy", 9, State::ONLINE)});
    FriendlistUi* window = OpenFromHud();
    ASSERT_NE(window, nullptr);
    TapTab(window->tabRecentPlayers.Get());
    auto* row = Rows<FriendlistRecentlyItemUi>(*window)[0];
    ASSERT_NE(row, nullptr);
    Tap(row->btnInviteFriend->Button.Get());
    // The hook is shared and refers to a local counter, so it is cleared as soon as the tap is
    // done.
    FriendlistController::MaxFriendsReachedPopup() = nullptr;
    EXPECT_EQ(limitShown, 1);
    // The limit is checked before anything goes out, so the server gets no request it would have
    // to refuse.
    EXPECT_TRUE(sender.Sent<protocol::FriendInviteRequestModule>().empty());
    EXPECT_FALSE(row->btnInviteFriend->gameObject()->activeSelf());
    // The next fill of the tab offers it again.
    TapTab(window->tabFriends.Get());
    // Leaving the tab and coming back fills the rows again; the hidden button belonged to the
    // earlier fill and not to the player.
    TapTab(window->tabRecentPlayers.Get());
    EXPECT_TRUE(Rows<FriendlistRecentlyItemUi>(*window)[0]->btnInviteFriend->gameObject()->activeSelf());
}

TEST_F(FriendlistUiTest, ARemovalIsConfirmedFirstAndASentGiftShowsOnItsRow) {
    Lists({FriendRecord(7, "Xan", 5, State::ONLINE)});
    // Gifts have to be left before the window opens, so that the row can offer one.
    Game::Gifting().AvailableGifts = 2;
    FriendlistUi* window = OpenFromHud();
    ASSERT_NE(window, nullptr);
    FriendlistFriendsItemUi* row = window->friendlistFriendsItemsUi.at(0).Get();
    ASSERT_NE(row, nullptr);
    Tap(row->btnGift.Get());
    EXPECT_EQ(sender.Sent<protocol::GiftRequestModule>().size(), 1u);
    // The bubble appears with the tap itself, before any answer from the server.
    EXPECT_TRUE(row->giftSentBubble->activeSelf());
    // The server's gifts update names Xan among the day's gifts: no second one.
    Game::Gifting().DailyOutgoing = {7};
    Game::EventBus().Post<TolvanEvent::GiftsRemainingUpdated>(Game::Gifting().AvailableGifts);
    EXPECT_FALSE(row->btnGift->interactable());
    EXPECT_TRUE(row->giftCheckmark->activeSelf());

    Tap(row->btnRemoveFriend->Button.Get());
    EXPECT_TRUE(sender.Sent<protocol::FriendRemoveRequestModule>().empty()) << "not before the confirmation";
    // The tap opened the confirmation; it is fetched from the window manager because the row gives
    // no access to it.
    auto* confirm = manager->FindCachedUiElement<ConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->IsShown);
    // The request leaves with the confirmation, and it names the friend of the row that was
    // tapped.
    confirm->Confirm();
    const auto removals = sender.Sent<protocol::FriendRemoveRequestModule>();
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0]->playerId, 7);
    // TearDown does not reset the gifts, so the test does it here.
    Game::Gifting() = GiftingManager();
}

TEST_F(FriendlistUiTest, BackFromAPauseTheOpenListTellsTheOthersAgainThatTheFarmerIsBusy) {
    FriendlistUi* window = OpenFromHud();
    ASSERT_NE(window, nullptr);
    window->OnApplicationPause(true);
    window->OnApplicationPause(false);
    // Going into the pause sends nothing; coming back repeats the busy state, so two are expected
    // and no IDLE between them.
    EXPECT_THAT(AnimationsSent(), ElementsAre(Animation::UI_SOCIAL, Animation::UI_SOCIAL));
    window->Close();
    // No time passes between closing and this return. The window must already count as closed, or
    // the farmer would be shown as busy again after the IDLE.
    window->OnApplicationPause(false);
    EXPECT_THAT(AnimationsSent(), ElementsAre(Animation::UI_SOCIAL, Animation::UI_SOCIAL, Animation::IDLE));
}

TEST_F(FriendlistUiTest, ARefreshOfTheShownFriendsKeepsItsRowsAndDropsSurplusOnes) {
    Lists({FriendRecord(1, "Ann", 5, State::ONLINE), FriendRecord(2, "Ben", 4, State::ONLINE),
           FriendRecord(3, "Cid", 3, State::ONLINE), FriendRecord(4, "Dot", 2, State::ONLINE)});
    FriendlistUi* window = OpenFromHud();
    ASSERT_NE(window, nullptr);
    // The addresses are kept to compare identity: names alone could not tell a refilled row from a
    // new one.
    const std::vector<FriendlistFriendsItemUi*> before = Rows<FriendlistFriendsItemUi>(*window);
    ASSERT_EQ(before.size(), 4u);

    // Dot climbs to the top: the same four rows, filled anew.
    Lists({FriendRecord(1, "Ann", 5, State::ONLINE), FriendRecord(2, "Ben", 4, State::ONLINE),
           FriendRecord(3, "Cid", 3, State::ONLINE), FriendRecord(4, "Dot", 9, State::ONLINE)});
    // Same rows in the same places; the sorting moves the records between them and not the rows
    // themselves.
    EXPECT_EQ(Rows<FriendlistFriendsItemUi>(*window), before);
    EXPECT_THAT(RowNames(*window), ElementsAre("Dot", "Ann", "Ben", "Cid"));

    // Two go: as many rows as friends, the front ones destroyed.
    Lists({FriendRecord(1, "Ann", 5, State::ONLINE), FriendRecord(3, "Cid", 3, State::ONLINE)});
    EXPECT_THAT(RowNames(*window), ElementsAre("Ann", "Cid"));
    EXPECT_EQ(window->friendlistFriendsItemsUi.size(), 2u);
    // The rows left are the last two of the old four. Row 2 showed Ben and now shows Ann, so a row
    // is not tied to a player. The first two pointers may no longer be followed.
    EXPECT_THAT(Rows<FriendlistFriendsItemUi>(*window), ElementsAre(before[2], before[3]));
}

TEST_F(FriendlistUiTest, TheFakeFriendJoinsAtItsUnlockLevelAsTheLastFriendWhoCannotBeRemoved) {
    // One level short first, so the appearance below can be put down to the level alone.
    ReachLevel(FakeFriendUnlockLevel - 1);
    FriendlistUi* window = OpenFromHud();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(RowNames(*window).empty());
    EXPECT_TRUE(EmptyTextShown(*window));
    window->Close();
    // The window is closed and opened again because the test raises the level while it is hidden
    // and then looks at a fresh fill.
    Step(1.0);

    ReachLevel(FakeFriendUnlockLevel);
    ASSERT_NE(OpenFromHud(), nullptr);
    const auto rows = Rows<FriendlistFriendsItemUi>(*window);
    ASSERT_EQ(rows.size(), 1u);
    // The fake friend counts as an entry, so a list with nobody else in it no longer shows the
    // empty text.
    EXPECT_FALSE(EmptyTextShown(*window));
    EXPECT_FALSE(rows[0]->btnInviteToMyFarm->gameObject()->activeSelf());
    EXPECT_FALSE(rows[0]->btnRemoveFriend->gameObject()->activeSelf());
    Tap(rows[0]->btnVisitFriendFarm.Get());
    // The visit goes the same way as for a real friend, with the fake friend's id, -2.
    EXPECT_THAT(travel.friendFarms, ElementsAre(-2));
}

// The fake friend exists only on the client: asked for by its id, it is built from its
// record every time, unless the server listed a player under that id itself.
TEST_F(FriendlistUiTest, TheFakeFriendIsBuiltFromItsRecordOnEveryAskUnlessAFriendHoldsItsId) {
    Friendlist& lists = Game::Friendlist();
    // The level is not raised first: the data and the lookup by id do not wait for the unlock
    // level, unlike the row in the window.
    const std::optional<Friend> data = Friendlist::GetFakeFriendData();
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->PlayerId(), FakeFriendConfigDesc::FakeFriendPlayerId);
    EXPECT_EQ(data->State(), State::ONLINE);
    EXPECT_EQ(data->SceneType(), protocol::SceneType::FARM);
    // The fields that a server would fill have fixed values here: online, on the farm, no
    // timestamp, not new and no cargo requests.
    EXPECT_EQ(data->Timestamp(), 0);
    EXPECT_FALSE(data->IsNew());
    EXPECT_TRUE(data->CargoRequests().empty());

    Friend* first = lists.GetFriendById(FakeFriendConfigDesc::FakeFriendPlayerId);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), data->Name());
    // A change to the fake friend lasts only until the next lookup, so nothing that must be
    // remembered can be kept on it.
    first->FarmJoinBlocked = true;
    Friend* again = lists.GetFriendById(FakeFriendConfigDesc::FakeFriendPlayerId);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->FarmJoinBlocked) << "built afresh";
    EXPECT_TRUE(lists.Friends().empty()) << "never stored among the friends";
    // The fallback serves that one id; an unknown player still gives null, which callers have to
    // expect.
    EXPECT_EQ(lists.GetFriendById(99), nullptr);

    Lists({FriendRecord(FakeFriendConfigDesc::FakeFriendPlayerId, "Listed", 4, State::OFFLINE)});
    // The server's own record goes first, and the client's is built only when the lookup finds
    // none.
    EXPECT_EQ(lists.GetFriendById(FakeFriendConfigDesc::FakeFriendPlayerId)->Name(), "Listed");
}

TEST_F(FriendlistUiTest, TheVisitWaitsWhileOnThatFriendsFarmAndAfterItRefusedAJoin) {
    Lists({FriendRecord(7, "Xan", 5, State::ONLINE), FriendRecord(8, "Yul", 4, State::ONLINE)});
    engine::GameObject* farmObject = engine::GameObject::Create("Farm");
    auto* farm = farmObject->AddComponent<FarmView>();
    farm->OwnerId = 7;
    // The farm has to be the current scene, with its owner set, before the window opens, because
    // the rows decide on their buttons while they are filled.
    Game::GameLevel() = engine::Handle<SceneView>(farm);
    FriendlistUi* window = OpenFromHud();
    ASSERT_NE(window, nullptr);
    // Collects the rows anew at each call, so the second check sees the state after the refresh.
    const auto visitable = [&] {
        std::vector<bool> states;
        for (const auto* row : Rows<FriendlistFriendsItemUi>(*window))
            states.push_back(row->btnVisitFriendFarm->interactable());
        return states;
    };
    // Xan owns the farm the player stands on, so that visit is off; the one to Yul is on.
    EXPECT_THAT(visitable(), ElementsAre(false, true));

    // Home again, Yul's farm refused a join this run.
    farm->OwnerId = 1;
    Game::Friendlist().GetFriendById(8)->FarmJoinBlocked = true;
    // Neither the new owner nor the flag announces itself here; the event makes the window fill
    // its rows again.
    Game::EventBus().Post<TolvanEvent::OnFriendlistUpdated>();
    // The two reasons are independent: leaving the farm frees Xan's button, while the refused join
    // blocks Yul's.
    EXPECT_THAT(visitable(), ElementsAre(true, false));
}

TEST_F(FriendlistUiTest, TheHelpTabListsFriendsWhoAskWhileTheCargoBoardIsOpenAndItsBadgeFollowsWhatWasSeen) {
    Lists({Asking(FriendRecord(1, "Ann", 5, State::ONLINE), {20001, 20002}), FriendRecord(2, "Ben", 4, State::ONLINE)});
    FriendlistUi* window = OpenFromHud();
    ASSERT_NE(window, nullptr);
    FriendlistTabUi* help = window->tabHelpFriends.Get();
    ASSERT_NE(help, nullptr);
    // The tab's badge counts Ann once for her two requests, while the badge on her own row below
    // counts both.
    EXPECT_EQ(Badge(help), 1) << "two requests, none seen";
    EXPECT_EQ(window->friendlistFriendsItemsUi[0]->NotificationBadge->Value(), 2);

    TapTab(help);
    EXPECT_THAT(RowNames(*window), ElementsAre("Ann"));
    const auto* row = Rows<FriendlistFriendHelpItemUi>(*window)[0];
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->requestedItemsParent->childCount(), 2);
    // What was seen is stored as a number of requests, under the player's id written as text: key
    // 1 for Ann, value 2.
    EXPECT_EQ(engine::Preferences::GetInt("1"), 2);
    EXPECT_EQ(Badge(help), 0);

    // Fewer requests than seen: the record comes down, no badge.
    Lists({Asking(FriendRecord(1, "Ann", 5, State::ONLINE), {20001}), FriendRecord(2, "Ben", 4, State::ONLINE)});
    // The stored number has to follow downwards. Had it stayed at 2, the next request would bring
    // the count back to 2 and raise no badge.
    EXPECT_EQ(engine::Preferences::GetInt("1"), 1);
    EXPECT_EQ(Badge(help), 0);
    // One more than seen raises it again.
    Lists({Asking(FriendRecord(1, "Ann", 5, State::ONLINE), {20001, 20052}), FriendRecord(2, "Ben", 4, State::ONLINE)});
    // Two asked against one seen. The help tab is still the one shown, so a refresh of an open tab
    // does not mark requests as seen; tapping it does.
    EXPECT_EQ(Badge(help), 1);

    // A request id without its amount is no request: one row, counted once.
    FriendModule unpaired = Asking(FriendRecord(1, "Ann", 5, State::ONLINE), {20001, 20052});
    // Leaves two ids with one amount, of which one pair can be formed.
    unpaired.cargoRequestAmount.pop_back();
    Lists({unpaired});
    TapTab(help);
    ASSERT_EQ(Rows<FriendlistFriendHelpItemUi>(*window).size(), 1u);
    EXPECT_EQ(Rows<FriendlistFriendHelpItemUi>(*window)[0]->requestedItemsParent->childCount(), 1);
    EXPECT_EQ(engine::Preferences::GetInt("1"), 1);
}

TEST_F(FriendlistUiTest, WhileTheCargoBoardIsLockedNobodyAsksForHelp) {
    // Locked before the lists arrive, so the first count already finds the board closed.
    cargoOpen = false;
    Lists({Asking(FriendRecord(1, "Ann", 5, State::ONLINE), {20001, 20002})});
    FriendlistUi* window = OpenFromHud();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Badge(window->tabHelpFriends.Get()), 0);
    // The lock is applied to the row's badge as well as to the tab, so Ann's two requests show
    // nowhere.
    EXPECT_EQ(window->friendlistFriendsItemsUi[0]->NotificationBadge->Value(), 0);
    TapTab(window->tabHelpFriends.Get());
    EXPECT_TRUE(RowNames(*window).empty());
    EXPECT_TRUE(EmptyTextShown(*window));
}

TEST_F(FriendlistUiTest, ASearchLetsGoOfTheTabsAndShowsTheResultUntilTheWindowComesBack) {
    FriendModule newFriend = FriendRecord(5, "Kim", 4, State::ONLINE);
    // Makes Kim unseen, so that showing the friends tab has something to mark.
    newFriend.isNew = true;
    Lists({newFriend});
    FriendlistUi* window = OpenFromHud();
    ASSERT_NE(window, nullptr);
    auto* search = window->GetComponentInChildren<FriendListFindFriendInputFieldUi>();
    ASSERT_NE(search, nullptr);
    Step();

    // Nothing typed: nothing asked, the tabs stay.
    Tap(search->searchButton.Get());
    // An empty search must not reach the server, and must not let go of the tab either.
    EXPECT_TRUE(sender.Sent<protocol::FindFriendRequestModule>().empty());
    EXPECT_TRUE(window->tabFriends->toggle->isOn());

    search->inputField->SetText("neigh");
    Tap(search->searchButton.Get());
    const auto asked = sender.Sent<protocol::FindFriendRequestModule>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front()->name, "neigh");
    // The tab lets go when the question is sent, before any answer has come.
    EXPECT_FALSE(window->tabFriends->toggle->isOn());

    Game::Friendlist().FindFriendByNameResponse(
        {FriendRecord(40, "Neighbour", 2, State::OFFLINE), FriendRecord(41, "Neighbourly", 9, State::ONLINE)});
    EXPECT_EQ(window->currentListMode, FriendlistMode::FindFriend);
    EXPECT_EQ(window->header->HeaderText->text(), "Found");
    // An answer is sorted like the friends: Neighbourly is online at level 9 and goes before
    // Neighbour, although the server named them the other way round.
    EXPECT_THAT(RowNames(*window), ElementsAre("Neighbourly", "Neighbour"));
    // A friend-list update leaves the result alone; an invite answer rebuilds it in the
    // server's order, the empty text hidden even when nothing is left.
    Game::EventBus().Post<TolvanEvent::OnFriendlistUpdated>();
    EXPECT_THAT(RowNames(*window), ElementsAre("Neighbourly", "Neighbour"));
    Game::EventBus().Post<TolvanEvent::OnFriendInviteResponse>(Friend(FriendRecord(40, "Neighbour", 2, State::OFFLINE)));
    EXPECT_THAT(RowNames(*window), ElementsAre("Neighbour", "Neighbourly"));
    // Empties the result while the search is still shown, which brings up the empty text for the
    // next check.
    Game::Friendlist().FindFriendByNameResponse({});
    EXPECT_TRUE(EmptyTextShown(*window));
    Game::EventBus().Post<TolvanEvent::OnFriendInviteResponse>(Friend(FriendRecord(40, "Neighbour", 2, State::OFFLINE)));
    EXPECT_FALSE(EmptyTextShown(*window));

    // Closing empties the field; opening again shows the friends and marks them seen.
    window->Close();
    Step(1.0);
    EXPECT_EQ(search->inputField->text(), "");
    // The first opening has sent marks already, so the number is kept and a further one is
    // required below.
    const std::size_t marksBefore = SeenMarksSent().size();
    ASSERT_NE(OpenFromHud(), nullptr);
    // The same window comes back: the search mode must not outlast the closing, so the mode, the
    // header and the rows are all checked.
    EXPECT_EQ(window->currentListMode, FriendlistMode::Friends);
    EXPECT_EQ(window->header->HeaderText->text(), "Friends");
    EXPECT_THAT(RowNames(*window), ElementsAre("Kim"));
    ASSERT_GT(SeenMarksSent().size(), marksBefore);
    EXPECT_EQ(SeenMarksSent().back(), protocol::FriendType::FRIEND);
}

TEST_F(FriendlistUiTest, TheFriendsButtonCountsUnseenInvitesAndTheReferralOnceItWasIntroduced) {
    FriendModule unseen = FriendRecord(21, "Eve", 3, State::ONLINE);
    unseen.isNew = true;
    // Two invites, one of them marked as new, so the badge can be told apart from a plain count of
    // invites.
    Lists({FriendRecord(1, "Ann", 5, State::ONLINE)}, {unseen, FriendRecord(22, "Finn", 3, State::ONLINE)});
    FriendlistButtonUi* button = manager->Catalogue().FriendlistButtonUi.Instance().Get();
    ASSERT_NE(button, nullptr);
    // The badge is read after the scene has synced; the empty handle will do, since no farm
    // matters here.
    Game::EventBus().Post<TolvanEvent::SceneSynced>(engine::Handle<SceneView>());
    EXPECT_EQ(button->badge->Value(), 1) << "only the invite not seen";

    // The context tutorial introduced the referral: one more until it is looked at.
    Game::DescProgression().MarkAsSeen(FriendlistUi::ReferralIntroducedDescId);
    // One unseen invite and the referral make 2.
    EXPECT_EQ(button->badge->Value(), 2);
    FriendlistUi* window = OpenFromHud();
    ASSERT_NE(window, nullptr);
    // The window's own badge stands for the referral alone, without the invite.
    EXPECT_EQ(window->friendReferralBadge->Value(), 1);
    Tap(window->friendReferralButton.Get());
    EXPECT_TRUE(Game::DescProgression().IsSeen(ReferralDescId));
    // Looking at the referral takes one off. The invite stays counted because its tab was not
    // opened: the window opens on the friends.
    EXPECT_EQ(button->badge->Value(), 1);
    EXPECT_FALSE(window->IsShown) << "the referral window takes its place";
}

}  // namespace
}  // namespace tolvan
