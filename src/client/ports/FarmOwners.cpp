/*
 * Answers questions about a farm's owner from the game's live state, read afresh on each call with
 * nothing cached.
 */
#include "client/ports/FarmOwners.h"

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "economy/PlayerExp.h"
#include "social/Friendlist.h"

namespace tolvan {

std::string FarmOwners::MyName() const {
    const FarmerView* me = Game::Me().Get();
    return me != nullptr ? me->PlayerName : std::string();
}

int32_t FarmOwners::MyLevel() const { return Game::PlayerExp().Level(); }

// An unknown id gives no value; the friend's data comes back as the caller's own.
std::optional<protocol::FriendModule> FarmOwners::FindFriend(int64_t playerId) const {
    const Friend* found = Game::Friendlist().GetFriendById(playerId);
    if (found == nullptr) return std::nullopt;
    return found->Data;
}

}  // namespace tolvan
