#pragma once

// The friend toast's record: the player it is about and what happened. Never dropped while
// another toast shows: an invite waits for its turn.

#include "core/events/IAnnouncementData.h"
#include "social/Friendlist.h"

namespace tolvan {

enum class FriendInviteAnnouncementMode : int { InviteSent = 0, InviteReceived = 1, NewFriend = 2 };

struct FriendInviteAnnouncementData : IAnnouncementData {
    FriendInviteAnnouncementData() = default;
    FriendInviteAnnouncementData(const FriendBase& friend_, FriendInviteAnnouncementMode mode)
        : Friend(friend_), Mode(mode) {}

    bool OnlyShowIfNoOtherAnnouncementShown() const override { return false; }
    const char* TypeName() const override { return "FriendInviteAnnouncementData"; }

    ::tolvan::Friend Friend;
    FriendInviteAnnouncementMode Mode = FriendInviteAnnouncementMode::InviteSent;
};

}  // namespace tolvan
