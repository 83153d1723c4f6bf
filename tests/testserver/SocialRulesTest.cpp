// The test server's friend rules: the visitor's invite comes once at its time; accepting it
// makes the two friends, denying it takes it back; invites to strangers, friends and with a
// full list are refused with the reason; a search finds the visitor by part of its name.

#include <gtest/gtest.h>

#include <string>

#include "protocol/AllModules.h"
#include "testserver/SessionTest.h"
#include "testserver/game/Friends.h"

namespace tolvan::testserver {
namespace {

using Reason = protocol::FriendAddFailedResponseModule::Reason;

class SocialRulesTest : public SessionTest {
protected:
    SocialRulesTest() : SessionTest(false) {}
    std::int64_t Visitor() const { return world.Scenario().Visitor().playerId; }
    void InviteArrives() {
        world.Clock().Advance(Friends::InviteMs);
        session.Update();
    }
    Reason Refusal() const {
        const auto refusals = Sent<protocol::FriendAddFailedResponseModule>();
        return refusals.size() == 1 ? refusals[0]->reason : static_cast<Reason>(-1);
    }
};

TEST_F(SocialRulesTest, TheVisitorsInviteComesOnceAtItsTime) {
    world.Clock().Advance(Friends::InviteMs - 1000);
    session.Update();
    EXPECT_TRUE(Sent<protocol::FriendAddResponseModule>().empty());
    InviteArrives();
    const auto invites = Sent<protocol::FriendAddResponseModule>();
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(invites[0]->friendType, protocol::FriendType::FRIEND_INVITE);
    EXPECT_EQ(invites[0]->friend_->playerId, Visitor());
    EXPECT_EQ(invites[0]->friend_->name, world.Scenario().Visitor().name);
    Friends::SendVisitorInvite(session);
    EXPECT_EQ(Sent<protocol::FriendAddResponseModule>().size(), 1u) << "an open invite is not sent again";
}

TEST_F(SocialRulesTest, AnAcceptedInviteMakesFriendsAndADeniedOneIsTakenBack) {
    session.Handle(protocol::FriendInviteAcceptRequestModule(Visitor()));
    EXPECT_EQ(Refusal(), Reason::INVALID_PLAYER) << "no invite to accept yet";

    InviteArrives();
    sent.clear();
    session.Handle(protocol::FriendInviteAcceptRequestModule(Visitor()));
    ASSERT_EQ(Sent<protocol::FriendInviteResponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::FriendInviteResponseModule>()[0]->inviteState,
              protocol::FriendInviteResponseModule::InviteState::ACCEPTED);
    ASSERT_EQ(Sent<protocol::FriendAddResponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::FriendAddResponseModule>()[0]->friendType, protocol::FriendType::FRIEND);

    sent.clear();
    session.Handle(protocol::FriendInviteRequestModule(Visitor()));
    EXPECT_EQ(Refusal(), Reason::ALREADY_BEFRIENDED);
    sent.clear();
    session.Handle(protocol::FriendRemoveRequestModule(Visitor()));
    ASSERT_EQ(Sent<protocol::FriendRemoveResponseModule>().size(), 1u);

    Friends::SendVisitorInvite(session);
    sent.clear();
    session.Handle(protocol::FriendInviteDenyRequestModule(Visitor()));
    ASSERT_EQ(Sent<protocol::FriendRemoveResponseModule>().size(), 1u);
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

    for (std::size_t i = 0; i < Friends::MaxFriends; ++i) session.Player().Friends.push_back(5000 + i);
    sent.clear();
    session.Handle(protocol::FriendInviteRequestModule(Visitor()));
    EXPECT_EQ(Refusal(), Reason::TOO_MANY_FRIENDS);
}

TEST_F(SocialRulesTest, ASearchFindsTheVisitorByPartOfItsNameInAnyCase) {
    const std::string name = world.Scenario().Visitor().name;
    ASSERT_GE(name.size(), 2u);
    for (const auto& [query, found] : {std::pair<std::string, bool>{name.substr(1), true},
                                       {"zzzz-nobody", false},
                                       {"", false}}) {
        sent.clear();
        session.Handle(protocol::FindFriendRequestModule(query));
        ASSERT_EQ(Sent<protocol::FindFriendResponseModule>().size(), 1u) << query;
        EXPECT_EQ(Sent<protocol::FindFriendResponseModule>()[0]->players.size(), found ? 1u : 0u) << query;
    }
}

}  // namespace
}  // namespace tolvan::testserver
