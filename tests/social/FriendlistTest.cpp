// The friend lists against the server's messages: what each message changes in which list,
// the events the windows follow, the log lines, the invite cooldowns and the sample fill.

#include "social/Friendlist.h"

#include <chrono>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "net/time/ServerTime.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"

namespace tolvan {
namespace {

using protocol::FriendType;
using InviteState = protocol::FriendInviteResponseModule::InviteState;
using ::testing::ElementsAre;
using testing::TestIsolation;

// Sets the id and the name alone, so the other fields keep the record's defaults; a test that
// needs more sets it on the copy it gets back.
protocol::FriendModule Player(int64_t id, const std::string& name) {
    protocol::FriendModule player;
    player.playerId = id;
    player.name = name;
    return player;
}

// Counts log entries, not occurrences: an entry that holds the text twice adds one.
int Count(const testing::LogCapture& log, const std::string& part) {
    int count = 0;
    for (const auto& entry : log.Entries()) count += entry.message.find(part) != std::string::npos ? 1 : 0;
    return count;
}

// Keeps the list's order, so comparing with ElementsAre checks order and count as well as
// membership.
template <class List>
std::vector<int64_t> Ids(const List& list) {
    std::vector<int64_t> ids;
    for (const auto& entry : list) ids.push_back(entry.PlayerId());
    return ids;
}

// Counts what the friend windows are told.
class FriendlistTest : public ::testing::Test {
protected:
    // The lists are shared through Game. Assigning an empty set resets them in place, so the
    // reference the fixture holds stays valid.
    void TearDown() override { Game::Friendlist() = Friendlist(); }

    Friendlist& lists = Game::Friendlist();
    // The counters have to stand before the subscriptions: members are destroyed in reverse order,
    // so the subscriptions, whose listeners write here, go first.
    int updated = 0;
    std::vector<int64_t> newFriends, receivedInvites, answered;
    EventSubscription onUpdated = TestIsolation::Listen<TolvanEvent::OnFriendlistUpdated>([this] { ++updated; });
    EventSubscription onNew =
        TestIsolation::Listen<TolvanEvent::FriendNew>([this](const Friend& f) { newFriends.push_back(f.PlayerId()); });
    EventSubscription onInvite = TestIsolation::Listen<TolvanEvent::FriendInviteReceived>(
        [this](const FriendInvite& f) { receivedInvites.push_back(f.PlayerId()); });
    EventSubscription onAnswer = TestIsolation::Listen<TolvanEvent::OnFriendInviteResponse>(
        [this](const Friend& f) { answered.push_back(f.PlayerId()); });
};

TEST_F(FriendlistTest, AFullListReplacesEveryListAndTheCooldownsAndIsOneUpdate) {
    protocol::FriendlistResponseModule message;
    message.friendlist = {Player(1, "Ana"), Player(2, "Bo"), Player(1, "Ana again")};
    message.pendingInvites = {Player(3, "Cy")};
    message.recentlyPlayed = {Player(4, "Di")};
    message.myFriendInvites = {Player(5, "Ed")};
    message.cooldowns = {protocol::FriendCooldownModule(5, 777)};
    lists.UpdateFriendlist(message);
    // The flag is set between two sendings of the same message, so the replaced record is what
    // clears it below.
    lists.GetFriendById(2)->FarmJoinBlocked = true;
    lists.UpdateFriendlist(message);

    // A repeated id is one friend, with the newer record.
    EXPECT_THAT(Ids(lists.Friends()), ElementsAre(1, 2));
    // The later record for id 1 takes the place of the first, which keeps the order 1, 2 rather
    // than moving the player to the end.
    EXPECT_EQ(lists.Friends().front().Name(), "Ana again");
    EXPECT_THAT(Ids(lists.FriendInvites()), ElementsAre(3));
    EXPECT_THAT(Ids(lists.RecentlyPlayed()), ElementsAre(4));
    EXPECT_THAT(Ids(lists.MyFriendInvites()), ElementsAre(5));
    EXPECT_EQ(lists.InviteCooldowns().at(5), 777);
    // New records replace the old: the refused visit may be tried again.
    EXPECT_FALSE(lists.GetFriendById(2)->FarmJoinBlocked);
    // Two messages make two updates, however many lists a message fills.
    EXPECT_EQ(updated, 2);
    // A full list is a state and not news: its friends and invites raise none of the events for a
    // single arrival.
    EXPECT_TRUE(newFriends.empty());
    EXPECT_TRUE(receivedInvites.empty());

    // A list left empty in the message empties the one held here; nothing from the earlier message
    // may survive, the cooldowns included.
    lists.UpdateFriendlist(protocol::FriendlistResponseModule());
    EXPECT_TRUE(lists.Friends().empty());
    EXPECT_TRUE(lists.FriendInvites().empty());
    EXPECT_TRUE(lists.RecentlyPlayed().empty());
    EXPECT_TRUE(lists.MyFriendInvites().empty());
    EXPECT_TRUE(lists.InviteCooldowns().empty());
    EXPECT_EQ(updated, 3);
}

TEST_F(FriendlistTest, AddedPlayersGoToTheListOfTheirTypeWithTheirOwnEvents) {
    protocol::FriendlistResponseModule message;
    // Two invites are open at the start, so the test can tell that player 7 becoming a friend
    // takes out that invite alone and leaves the one to player 8.
    message.myFriendInvites = {Player(7, "Gus"), Player(8, "Hal")};
    lists.UpdateFriendlist(message);
    // The message that filled the lists counted as an update too; from here the counter covers
    // just the operations under test.
    updated = 0;

    lists.AddFriend(protocol::FriendAddResponseModule(Player(7, "Gus"), FriendType::FRIEND));
    // The same id with a new name: the record is replaced in its place, yet the message is
    // announced like the first.
    lists.AddFriend(protocol::FriendAddResponseModule(Player(7, "Gus B"), FriendType::FRIEND));
    lists.AddFriend(protocol::FriendAddResponseModule(Player(9, "Ida"), FriendType::FRIEND_INVITE));
    lists.AddFriend(protocol::FriendAddResponseModule(Player(10, "Jo"), FriendType::RECENTLY_PLAYED));

    // A friend the server names twice is listed once: the limit counts players.
    EXPECT_THAT(Ids(lists.Friends()), ElementsAre(7));
    EXPECT_EQ(lists.Friends().front().Name(), "Gus B");
    EXPECT_THAT(Ids(lists.MyFriendInvites()), ElementsAre(8));
    EXPECT_THAT(Ids(lists.FriendInvites()), ElementsAre(9));
    EXPECT_THAT(Ids(lists.RecentlyPlayed()), ElementsAre(10));
    // Both messages about player 7 raise the event, so a listener must expect an id it has seen
    // before.
    EXPECT_THAT(newFriends, ElementsAre(7, 7));
    EXPECT_THAT(receivedInvites, ElementsAre(9));
    // One update for each of the four messages, whichever list it changed.
    EXPECT_EQ(updated, 4);
    // Arriving does not make an invite unseen. That follows the record's own mark, which Player
    // leaves at its default.
    EXPECT_EQ(lists.UnseenFriendInvites(), 0);
}

TEST_F(FriendlistTest, AnInviteAnswerChangesOnlyTheInviteListsAndNamesThePlayer) {
    protocol::FriendlistResponseModule message;
    message.pendingInvites = {Player(3, "Cy"), Player(4, "Di")};
    lists.UpdateFriendlist(message);
    updated = 0;

    lists.FriendInviteResponse(Player(5, "Ed"), InviteState::SENT);
    // A repeated answer must not list player 5 twice among the invites sent.
    lists.FriendInviteResponse(Player(5, "Ed"), InviteState::SENT);
    EXPECT_THAT(Ids(lists.MyFriendInvites()), ElementsAre(5));
    // A declined answer leaves the received invite of player 4 where it is, so both invites are
    // still expected.
    lists.FriendInviteResponse(Player(4, "Di"), InviteState::DECLINED);
    EXPECT_THAT(Ids(lists.FriendInvites()), ElementsAre(3, 4));
    // An accepted answer works in both directions: player 3 leaves the received invites, and
    // player 5 below leaves the sent ones.
    lists.FriendInviteResponse(Player(3, "Cy"), InviteState::ACCEPTED);
    lists.FriendInviteResponse(Player(5, "Ed"), InviteState::ACCEPTED);
    // The friend comes with the server's own add message, not with the answer.
    EXPECT_TRUE(lists.Friends().empty());
    EXPECT_THAT(Ids(lists.FriendInvites()), ElementsAre(4));
    EXPECT_TRUE(lists.MyFriendInvites().empty());
    // The event is raised for all five answers in their order, also for the repeated one and the
    // declined one that changed no list.
    EXPECT_THAT(answered, ElementsAre(5, 5, 4, 3, 5));
    // Answers have their own event, so whoever follows the general update alone does not hear of
    // them.
    EXPECT_EQ(updated, 0);
}

TEST_F(FriendlistTest, RemovalsAndUpdatesFindPlayersByIdAndSayWhatTheyDid) {
    testing::LogCapture log;
    protocol::FriendlistResponseModule message;
    message.friendlist = {Player(1, "Ana")};
    message.pendingInvites = {Player(3, "Cy")};
    message.recentlyPlayed = {Player(4, "Di")};
    lists.UpdateFriendlist(message);
    updated = 0;

    protocol::FriendModule renamed = Player(1, "Ana B");
    // Two ids against one amount: 500 pairs with 3, and 501 has no partner and drops out.
    renamed.cargoRequestDescId = {500, 501};
    renamed.cargoRequestAmount = {3};
    lists.UpdateFriend(protocol::FriendUpdateResponseModule(renamed, FriendType::FRIEND));
    EXPECT_EQ(lists.Friends().front().Name(), "Ana B");
    // Unpaired cargo arrays keep the pairs both name, and say so.
    ASSERT_EQ(lists.Friends().front().CargoRequests().size(), 1u);
    EXPECT_EQ(lists.Friends().front().CargoRequests().front().descId, 500);
    EXPECT_TRUE(log.AnyContains("sent 2 cargo requests with 1 amounts"));
    // An update never adds: for an id not in the list it logs the miss and leaves the friends as
    // they were.
    lists.UpdateFriend(protocol::FriendUpdateResponseModule(Player(2, "Bo"), FriendType::FRIEND));
    EXPECT_TRUE(log.AnyContains("Tried to update friend with playerId 2, but no friend with that id could be found"));
    EXPECT_THAT(Ids(lists.Friends()), ElementsAre(1));

    lists.RemoveFriend(protocol::FriendRemoveResponseModule(1, FriendType::FRIEND));
    lists.RemoveFriend(protocol::FriendRemoveResponseModule(3, FriendType::FRIEND_INVITE));
    lists.RemoveFriend(protocol::FriendRemoveResponseModule(4, FriendType::RECENTLY_PLAYED));
    // The second removal of player 4 finds nobody. It must not log a removal again, which is why
    // the lines below are counted and not merely looked for.
    lists.RemoveFriend(protocol::FriendRemoveResponseModule(4, FriendType::RECENTLY_PLAYED));
    EXPECT_TRUE(lists.Friends().empty() && lists.FriendInvites().empty() && lists.RecentlyPlayed().empty());
    for (const char* line : {"Removed friend with playerId 1", "Removed friend request for playerId 3",
                             "Removed recently played with playerId 4"})
        EXPECT_EQ(Count(log, line), 1) << line;
    // Two updates and four removals make six, so the update for the unknown player 2 and the
    // repeated removal of player 4 refresh the windows as well.
    EXPECT_EQ(updated, 6);
}

TEST_F(FriendlistTest, AnUnknownListTypeIsRefusedByEveryOperationAndStillRefreshes) {
    testing::LogCapture log;
    // The cast gives a value that none of the types used here has, as a message with an unexpected
    // number would.
    const auto unknown = static_cast<protocol::FriendType>(7);
    lists.AddFriend(protocol::FriendAddResponseModule(Player(5, "Ana"), unknown));
    lists.UpdateFriend(protocol::FriendUpdateResponseModule(Player(5, "Ana"), unknown));
    lists.RemoveFriend(protocol::FriendRemoveResponseModule(5, unknown));
    EXPECT_TRUE(lists.Friends().empty() && lists.FriendInvites().empty() && lists.RecentlyPlayed().empty());
    for (const char* operation : {"[AddFriend]", "[UpdateFriend]", "[RemoveFriend]"})
        EXPECT_TRUE(log.AnyContains(std::string(operation) + " Unknown friend type '7'")) << operation;
    // One refresh for each of the three operations, although none of them changed a list.
    EXPECT_EQ(updated, 3);
}

TEST_F(FriendlistTest, ASearchAnswerReplacesTheFoundPlayersEvenWithNone) {
    testing::LogCapture log;
    int answers = 0;
    EventSubscription found = TestIsolation::Listen<TolvanEvent::OnFindPlayerResponse>([&] { ++answers; });
    lists.FindFriendByNameResponse({Player(40, "Neighbour"), Player(41, "Neighbourly")});
    EXPECT_THAT(Ids(lists.FoundPlayers()), ElementsAre(40, 41));
    // No players found is an answer too: it has to clear the two from before and raise the event,
    // or a window would go on showing old results.
    lists.FindFriendByNameResponse({});
    EXPECT_TRUE(lists.FoundPlayers().empty());
    EXPECT_TRUE(log.AnyContains("find friend response: 2"));
    EXPECT_TRUE(log.AnyContains("find friend response: 0"));
    EXPECT_EQ(answers, 2);
}

TEST_F(FriendlistTest, AnInviteCooldownEndsAtItsStoredTime) {
    ServerTime::Reset();
    // The time is read once, so the ends stored below are all measured from the same moment.
    const int64_t now = ServerTime::GetCurrentServerTime();
    // A player without a stored end has no cooldown.
    EXPECT_FALSE(lists.HasInviteCooldown(5));
    lists.UpdateCooldown(5, now + 60000);
    lists.UpdateCooldown(6, now + 60000);
    // The later end replaces the earlier one even though it is sooner: player 6 goes from now +
    // 60000 to now - 1, which has passed.
    lists.UpdateCooldown(6, now - 1);
    EXPECT_TRUE(lists.HasInviteCooldown(5));
    EXPECT_FALSE(lists.HasInviteCooldown(6));
}

TEST_F(FriendlistTest, TheSampleFillReplacesTheFriendsWithTwelveAndTellsNoWindow) {
    testing::LogCapture log;
    // A real friend stands in the list first, so the count of 12 below also proves that the fill
    // replaces and does not append.
    lists.AddFriend(protocol::FriendAddResponseModule(Player(1, "Ana"), FriendType::FRIEND));
    updated = 0;
    newFriends.clear();
    // Taken before the fill, so the clock the fill reads can be no earlier than this.
    const int64_t before = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
    lists.UseTestData();

    ASSERT_EQ(lists.Friends().size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        const Friend& sample = lists.Friends()[i];
        EXPECT_EQ(sample.PlayerId(), 9000 + static_cast<int64_t>(i));
        EXPECT_TRUE(sample.IsNew());
        // The first six samples, 9000 to 9005, are offline and the other six are not.
        EXPECT_EQ(sample.State() == protocol::FriendModule::State::OFFLINE, i < 6) << i;
        EXPECT_GE(sample.Level(), 1);
        EXPECT_LE(sample.Level(), 73);
        // The newest sample lies 80 seconds back. Five seconds are allowed because the fill reads
        // the clock a little after the test did; the lower bound below needs no such room, since a
        // later clock only moves the times up.
        EXPECT_LE(sample.Timestamp(), before - 80'000 + 5'000);
        EXPECT_GE(sample.Timestamp(), before - 1'600'000);
        EXPECT_TRUE(sample.CargoRequests().empty());
        EXPECT_TRUE(log.AnyContains("Friend received: " + sample.ToString()));
    }
    // Follows from the twelve marks of being new checked above; the fill sets them without raising
    // an event.
    EXPECT_EQ(lists.UnseenFriends(), 12);
    EXPECT_EQ(updated, 0);
    EXPECT_TRUE(newFriends.empty());
}

TEST(FriendBaseTest, AFriendDescribesItselfForTheLog) {
    Friend ana(Player(5, "Ana"));
    ana.Data.timestamp = 1200;
    ana.Data.state = protocol::FriendModule::State::OFFLINE;
    EXPECT_EQ(ana.ToString(), "Friend(PlayerId=5, Name=Ana, State=OFFLINE, TimeStamp=1200)");
    // For an offline friend the last time online is the record's timestamp.
    EXPECT_EQ(ana.LastOnline(), 1200);
}

}  // namespace
}  // namespace tolvan
