// The test server's friend rules: the visitor's invite comes once at its time; accepting it
// makes the two friends, denying it takes it back; invites to strangers, friends and with a
// full list, to oneself or inside the invite cooldown are refused; the session's friend
// list holds every list; a search finds the visitor by part of its name; the
// visitor's referral code is taken once; emotes play when owned and within the spam limit.

#include <gtest/gtest.h>

#include <string>

#include "protocol/AllModules.h"
#include "testserver/SessionTest.h"
#include "testserver/game/Friends.h"
#include "testserver/game/Referrals.h"

namespace tolvan::testserver {
namespace {

using Reason = protocol::FriendAddFailedResponseModule::Reason;

// The opening messages are dropped, and time moves only where a test advances the world's clock,
// so invites, cooldowns and blocks can be checked to the second.
class SocialRulesTest : public SessionTest {
protected:
    SocialRulesTest() : SessionTest(false) {}
    std::int64_t Visitor() const { return world.Scenario().Visitor().playerId; }
    // Advances by the full InviteMs from the present moment, not to a fixed time, and then runs
    // one Update so that the session acts on the new time.
    void InviteArrives() {
        world.Clock().Advance(Friends::InviteMs);
        session.Update();
    }
    // Gives the reason only if `sent` holds exactly one refusal. None or several give the cast -1
    // instead, so clear `sent` before each request whose refusal is to be read.
    Reason Refusal() const {
        const auto refusals = Sent<protocol::FriendAddFailedResponseModule>();
        return refusals.size() == 1 ? refusals[0]->reason : static_cast<Reason>(-1);
    }
};

TEST_F(SocialRulesTest, TheVisitorsInviteComesOnceAtItsTime) {
    // Stops one second before the invite is due, to show that an early Update sends nothing.
    world.Clock().Advance(Friends::InviteMs - 1000);
    session.Update();
    EXPECT_TRUE(Sent<protocol::FriendAddResponseModule>().empty());
    InviteArrives();
    const auto invites = Sent<protocol::FriendAddResponseModule>();
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(invites[0]->friendType, protocol::FriendType::FRIEND_INVITE);
    EXPECT_EQ(invites[0]->friend_->playerId, Visitor());
    EXPECT_EQ(invites[0]->friend_->name, world.Scenario().Visitor().name);
    // Calls the sender directly while the first invite is still unanswered. `sent` is not cleared,
    // so the count below covers both attempts.
    Friends::SendVisitorInvite(session);
    EXPECT_EQ(Sent<protocol::FriendAddResponseModule>().size(), 1u) << "an open invite is not sent again";
}

TEST_F(SocialRulesTest, AnAcceptedInviteMakesFriendsAndADeniedOneIsTakenBack) {
    session.Handle(protocol::FriendInviteAcceptRequestModule(Visitor()));
    EXPECT_EQ(Refusal(), Reason::INVALID_PLAYER) << "no invite to accept yet";

    InviteArrives();
    // Drops the message that brought the invite. Accepting sends another FriendAddResponseModule,
    // and the count of one below must mean that one alone.
    sent.clear();
    session.Handle(protocol::FriendInviteAcceptRequestModule(Visitor()));
    ASSERT_EQ(Sent<protocol::FriendInviteResponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::FriendInviteResponseModule>()[0]->inviteState,
              protocol::FriendInviteResponseModule::InviteState::ACCEPTED);
    ASSERT_EQ(Sent<protocol::FriendAddResponseModule>().size(), 1u);
    // The same message class announces an invite and a friend; the friend type tells them apart,
    // FRIEND_INVITE on arrival and FRIEND once accepted.
    EXPECT_EQ(Sent<protocol::FriendAddResponseModule>()[0]->friendType, protocol::FriendType::FRIEND);

    sent.clear();
    session.Handle(protocol::FriendInviteRequestModule(Visitor()));
    EXPECT_EQ(Refusal(), Reason::ALREADY_BEFRIENDED);
    sent.clear();
    // Ends the friendship so that the visitor can invite again and the denial below has an open
    // invite to act on.
    session.Handle(protocol::FriendRemoveRequestModule(Visitor()));
    ASSERT_EQ(Sent<protocol::FriendRemoveResponseModule>().size(), 1u);

    Friends::SendVisitorInvite(session);
    sent.clear();
    session.Handle(protocol::FriendInviteDenyRequestModule(Visitor()));
    ASSERT_EQ(Sent<protocol::FriendRemoveResponseModule>().size(), 1u);
    // The removal names the invite list, not the friend list, as the place the visitor is taken
    // from.
    EXPECT_EQ(Sent<protocol::FriendRemoveResponseModule>()[0]->friendType, protocol::FriendType::FRIEND_INVITE);
    sent.clear();
    session.Handle(protocol::FriendInviteDenyRequestModule(Visitor()));
    EXPECT_TRUE(sent.empty()) << "a second denial has nothing to take back";
}

TEST_F(SocialRulesTest, InvitesAreRefusedForStrangersAndAFullListAndOtherwiseAnsweredAsSent) {
    session.Handle(protocol::FriendInviteRequestModule(424242));
    EXPECT_EQ(Refusal(), Reason::INVALID_PLAYER);
    sent.clear();
    session.Handle(protocol::FriendInviteRequestModule(Visitor()));
    ASSERT_EQ(Sent<protocol::FriendInviteResponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::FriendInviteResponseModule>()[0]->inviteState,
              protocol::FriendInviteResponseModule::InviteState::SENT);
    EXPECT_EQ(Sent<protocol::FriendInviteResponseModule>()[0]->player->playerId, Visitor());

    // Fills the list directly with made-up ids, since only its length matters here.
    for (std::size_t i = 0; i < Friends::MaxFriends; ++i) session.Player().Friends.push_back(5000 + i);
    sent.clear();
    session.Handle(protocol::FriendInviteRequestModule(Visitor()));
    // The clock has not moved since the first invite, so its cooldown is still running. Getting
    // this reason shows that the full list is judged before the cooldown.
    EXPECT_EQ(Refusal(), Reason::TOO_MANY_FRIENDS);
}

TEST_F(SocialRulesTest, AnInviteToOneselfIsRefusedAndARepeatedOneWaitsForItsCooldown) {
    session.Handle(protocol::FriendInviteRequestModule(session.Player().PlayerId));
    EXPECT_EQ(Refusal(), Reason::INVALID_PLAYER);

    sent.clear();
    session.Handle(protocol::FriendInviteRequestModule(Visitor()));
    // An invite that is taken also starts the cooldown, and the client learns its end in a message
    // of its own.
    const auto started = Sent<protocol::FriendCooldownUpdateResponseModule>();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]->data->playerId, Visitor());
    // The friend list record's cooldown: 60 s.
    const std::int64_t until = started[0]->data->cooldownUntil;
    EXPECT_EQ(until, session.Now() + 60'000);

    sent.clear();
    // One second of the 60 is left, so this invite comes too early.
    world.Clock().Advance(59'000);
    session.Handle(protocol::FriendInviteRequestModule(Visitor()));
    EXPECT_TRUE(Sent<protocol::FriendInviteResponseModule>().empty()) << "not taken inside the cooldown";
    ASSERT_EQ(Sent<protocol::FriendCooldownUpdateResponseModule>().size(), 1u);
    // The early attempt is answered with the same end as before: it neither restarts nor extends
    // the cooldown.
    EXPECT_EQ(Sent<protocol::FriendCooldownUpdateResponseModule>()[0]->data->cooldownUntil, until);

    sent.clear();
    // 59 s and 1 s bring the clock exactly to `until`, the first moment at which a new invite is
    // taken.
    world.Clock().Advance(1'000);
    session.Handle(protocol::FriendInviteRequestModule(Visitor()));
    EXPECT_EQ(Sent<protocol::FriendInviteResponseModule>().size(), 1u) << "the end itself counts as over";
    // The repeated invite does not add the visitor to the sent invites a second time.
    EXPECT_EQ(session.Player().FriendInvitesSent.size(), 1u);
}

TEST_F(SocialRulesTest, TheSessionsFriendListHoldsEveryListAndTheCooldownsStillRunning) {
    session.Player().Friends = {Visitor()};
    session.Player().FriendInvitesSent = {Visitor()};
    // One cooldown ends in 5 s and the other ended 1 ms ago. Only the visitor's may appear in the
    // list, so player 77 must be left out.
    session.Player().FriendInviteCooldowns = {{Visitor(), session.Now() + 5'000}, {77, session.Now() - 1}};
    sent.clear();
    Friends::SendList(session);
    const auto lists = Sent<protocol::FriendlistResponseModule>();
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0]->friendlist.size(), 1u);
    EXPECT_EQ(lists[0]->friendlist[0].playerId, Visitor());
    EXPECT_EQ(lists[0]->myFriendInvites.size(), 1u);
    EXPECT_TRUE(lists[0]->pendingInvites.empty());
    ASSERT_EQ(lists[0]->recentlyPlayed.size(), 1u) << "the visitor has been met";
    ASSERT_EQ(lists[0]->cooldowns.size(), 1u);
    EXPECT_EQ(lists[0]->cooldowns[0].playerId, Visitor());
    // The friend was never marked as seen, so it is listed as new until the request below.
    EXPECT_TRUE(lists[0]->friendlist[0].isNew);

    // Marked as seen, the friend comes unmarked in the next list; the mark has no answer.
    sent.clear();
    session.Handle(protocol::FriendMarkAsSeenRequestModule(protocol::FriendType::FRIEND));
    EXPECT_TRUE(sent.empty());
    Friends::SendList(session);
    EXPECT_FALSE(Sent<protocol::FriendlistResponseModule>().back()->friendlist[0].isNew);
}

TEST_F(SocialRulesTest, ASearchFindsTheVisitorByPartOfItsNameInAnyCase) {
    const std::string name = world.Scenario().Visitor().name;
    // A name of one letter would make substr(1) the empty query, which is expected to find nobody.
    ASSERT_GE(name.size(), 2u);
    // Leaving out the first letter shows that a match need not begin at the start of the name.
    for (const auto& [query, found] : {std::pair<std::string, bool>{name.substr(1), true},
                                       {"zzzz-nobody", false},
                                       {"", false}}) {
        sent.clear();
        session.Handle(protocol::FindFriendRequestModule(query));
        // A search is answered even when it finds nobody; the answer then holds an empty player
        // list.
        ASSERT_EQ(Sent<protocol::FindFriendResponseModule>().size(), 1u) << query;
        EXPECT_EQ(Sent<protocol::FindFriendResponseModule>()[0]->players.size(), found ? 1u : 0u) << query;
    }
}

TEST_F(SocialRulesTest, TheVisitorsReferralCodeIsTakenOnceAndAnyOtherIsRefusedWithTheStateUnchanged) {
    // Looks into `sent` anew at each call and gives the newest referral state, or null if there is
    // none, so callers assert on null before they read it.
    const auto lastState = [&] {
        const auto states = Sent<protocol::FriendReferralResponseModule>();
        return states.empty() ? nullptr : states.back();
    };
    const std::string own = Referrals::OwnCode(session);
    const std::string visitor = Referrals::VisitorCode(session);
    // If the two codes were equal, the code refused in the loop would be the one that has to be
    // accepted afterwards.
    ASSERT_NE(own, visitor);
    // The refused codes come first because taking the visitor's code closes the entry for good in
    // this test. The player's own code, an unknown one and a very short one must all leave
    // canEnterCode true.
    for (const std::string& refused : {own, std::string("NOBODY1"), std::string("ab")}) {
        sent.clear();
        session.Handle(protocol::FriendReferralRequestModule(refused));
        ASSERT_NE(lastState(), nullptr) << refused;
        EXPECT_TRUE(lastState()->canEnterCode) << refused;
        EXPECT_EQ(lastState()->code, own);
        EXPECT_TRUE(Sent<protocol::RewardListResponseModule>().empty()) << refused;
    }
    // The balance is read after the refusals, so the 5 gems below can only come from the visitor's
    // code.
    const std::int64_t gems = session.Player().Wallet[50002];
    sent.clear();
    session.Handle(protocol::FriendReferralRequestModule(visitor));
    ASSERT_NE(lastState(), nullptr);
    EXPECT_FALSE(lastState()->canEnterCode);
    EXPECT_EQ(session.Player().Wallet[50002], gems + 5) << "the record's gems for entering a code";
    sent.clear();
    session.Handle(protocol::FriendReferralRequestModule(visitor));
    EXPECT_EQ(session.Player().Wallet[50002], gems + 5) << "once only";
}

TEST_F(SocialRulesTest, EmotesPlayOnlyWhenOwnedAndWithinTheSpamLimit) {
    constexpr std::int32_t Wave = 180001;
    constexpr std::int32_t Cheer = 180008;
    session.Player().Unlocks.insert(Wave);
    // This refused attempt does not count towards the spam limit, since all five plays below still
    // go through without the clock moving.
    session.Handle(protocol::EmoteRequestModule(Cheer));
    EXPECT_NE(LastLine().find("emote refused"), std::string::npos) << "not owned";
    // The record allows five in ten seconds, then blocks for thirty.
    for (int i = 0; i < 5; ++i) {
        session.Handle(protocol::EmoteRequestModule(Wave));
        EXPECT_NE(LastLine().find("emote played"), std::string::npos) << i;
    }
    // The clock has stood still, so this is the sixth attempt inside the same ten seconds; it
    // starts the block.
    session.Handle(protocol::EmoteRequestModule(Wave));
    EXPECT_NE(LastLine().find("blocked"), std::string::npos);
    // The ten-second window is long over after 20 s, so a refusal now can only come from the
    // thirty-second block.
    world.Clock().Advance(20'000);
    session.Handle(protocol::EmoteRequestModule(Wave));
    EXPECT_NE(LastLine().find("blocked"), std::string::npos) << "still in the block";
    // 31 s have passed since the block began. The emote plays again, which also shows that the
    // attempt at 20 s did not start the block anew; that would have lasted until 50 s.
    world.Clock().Advance(11'000);
    session.Handle(protocol::EmoteRequestModule(Wave));
    EXPECT_NE(LastLine().find("emote played"), std::string::npos);
}

// Which friends did a location's daily map quest: each friend is answered for a known scene
// group (the test server's friends play none), nobody for an unknown one.
TEST_F(SocialRulesTest, TheMapQuestStatusNamesEveryFriendForAKnownLocationOnly) {
    // With a friend in the list, the empty answer for the unknown group must come from the group
    // and not from a lack of friends.
    session.Player().Friends = {Visitor()};
    struct Case {
        std::int32_t group;
        std::size_t friends;
    };
    for (const Case& c : {Case{210001, 1}, Case{219999, 0}}) {
        SCOPED_TRACE(c.group);
        sent.clear();
        session.Handle(protocol::FriendMapQuestStatusRequestModule(c.group));
        const auto answers = Sent<protocol::FriendMapQuestStatusResponseModule>();
        ASSERT_EQ(answers.size(), 1u);
        // The answer repeats the requested group even when it is unknown, so the client can match
        // it to its request.
        EXPECT_EQ(answers[0]->sceneGroupDescId, c.group);
        ASSERT_EQ(answers[0]->dailyQuestStatusList.size(), c.friends);
        // The list is empty for the unknown group, so its first entry may be read only when one is
        // expected.
        if (c.friends > 0) {
            EXPECT_FALSE(answers[0]->dailyQuestStatusList[0].isQuestCompleted);
        }
    }
}

}  // namespace
}  // namespace tolvan::testserver
