#pragma once

// A farm's owner from the own farmer, the player's level and the friend list.

#include "world/views/IFarmOwners.h"

namespace tolvan {

class FarmOwners : public IFarmOwners {
public:
    std::string MyName() const override;
    int32_t MyLevel() const override;
    std::optional<protocol::FriendModule> FindFriend(int64_t playerId) const override;
};

}  // namespace tolvan
