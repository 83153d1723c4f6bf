#pragma once

// The player's friend relations, on the friendship experience the server sent.

#include "avatars/IPlayerRelations.h"

namespace tolvan {

class PlayerRelations final : public IPlayerRelations {
public:
    std::optional<int32_t> FriendRelationWith(int64_t playerId) const override;
};

}  // namespace tolvan
