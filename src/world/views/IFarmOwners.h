#pragma once

// What a farm view needs to know of its owner: the player's own name and level in the own
// scene, and another owner's entry on the friend list. The friends and the own farmer live
// above the views; the client implements this (client/ports/FarmOwners) and installs it.

#include <cstdint>
#include <optional>
#include <string>

#include "core/Port.h"
#include "protocol/FriendModule.h"

namespace tolvan {

class IFarmOwners : public Port<IFarmOwners> {
public:
    static constexpr const char* PortName = "IFarmOwners";

    virtual ~IFarmOwners() = default;
    virtual std::string MyName() const = 0;
    virtual int32_t MyLevel() const = 0;
    // The friend-list entry of that player; none when the player is no friend.
    virtual std::optional<protocol::FriendModule> FindFriend(int64_t playerId) const = 0;
};

}  // namespace tolvan
