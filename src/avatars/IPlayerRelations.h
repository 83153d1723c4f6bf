#pragma once

// What a farmer needs to know of the player's friends when it meets another player's farmer:
// whether there is a friend relation with that player. The friends live above the avatars;
// the client implements this on them (client/ports/PlayerRelations) and installs it.

#include <cstdint>
#include <optional>

#include "core/Port.h"

namespace tolvan {

class IPlayerRelations : public Port<IPlayerRelations> {
public:
    static constexpr const char* PortName = "IPlayerRelations";

    virtual ~IPlayerRelations() = default;
    // The friendship experience with that player; none without a friend relation.
    virtual std::optional<int32_t> FriendRelationWith(int64_t playerId) const = 0;
};

}  // namespace tolvan
