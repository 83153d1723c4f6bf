#include "client/ports/PlayerRelations.h"

#include "core/Game.h"
#include "social/FriendRelationCollection.h"

namespace tolvan {

std::optional<int32_t> PlayerRelations::FriendRelationWith(int64_t playerId) const {
    const auto& relations = Game::FriendRelations().Relations;
    const auto found = relations.find(playerId);
    if (found == relations.end()) return std::nullopt;
    return found->second;
}

}  // namespace tolvan
