// The friend lists against the server's messages: a list type the client does not know is
// refused with a warning and opens no list; invite cooldowns end at their stored time.

#include "social/Friendlist.h"

#include <string>

#include <gtest/gtest.h>

#include "net/time/ServerTime.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

protocol::FriendModule Player(int64_t id, const std::string& name) {
    protocol::FriendModule player;
    player.playerId = id;
    player.name = name;
    return player;
}

TEST(FriendlistTest, AnUnknownListTypeIsRefusedByEveryOperation) {
    testing::LogCapture log;
    Friendlist friends;
    const auto unknown = static_cast<protocol::FriendType>(7);
    friends.AddFriend(protocol::FriendAddResponseModule(Player(5, "Ana"), unknown));
    friends.UpdateFriend(protocol::FriendUpdateResponseModule(Player(5, "Ana"), unknown));
    friends.RemoveFriend(protocol::FriendRemoveResponseModule(5, unknown));
    EXPECT_TRUE(friends.GetList(unknown).empty());
    for (const char* operation : {"[AddFriend]", "[UpdateFriend]", "[RemoveFriend]"})
        EXPECT_TRUE(log.AnyContains(std::string(operation) + " Unknown friend type '7'")) << operation;
}

TEST(FriendlistTest, AnInviteCooldownEndsAtItsStoredTime) {
    ServerTime::Reset();
    const int64_t now = ServerTime::GetCurrentServerTime();
    Friendlist friends;
    EXPECT_FALSE(friends.HasInviteCooldown(5));
    friends.UpdateCooldown(5, now + 60000);
    friends.UpdateCooldown(6, now - 1);
    EXPECT_TRUE(friends.HasInviteCooldown(5));
    EXPECT_FALSE(friends.HasInviteCooldown(6));
}

TEST(FriendlistTest, AFriendDescribesItselfForTheLog) {
    Friend ana(Player(5, "Ana"));
    ana.Data.timestamp = 1200;
    ana.Data.state = protocol::FriendModule::State::OFFLINE;
    EXPECT_EQ(ana.ToString(), "Friend(PlayerId=5, Name=Ana, State=OFFLINE, TimeStamp=1200)");
}

}  // namespace
}  // namespace tolvan
