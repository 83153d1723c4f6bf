/*
 * Looks up a friend relation and hands out its experience alone.
 */
#include "client/ports/PlayerRelations.h"

#include "core/Game.h"
#include "social/FriendRelationCollection.h"

namespace tolvan {

std::optional<int32_t> PlayerRelations::FriendRelationWith(int64_t playerId) const {
    const auto relation = Game::FriendRelations().GetFriendRelation(playerId);
    // No relation gives no value, unlike a relation with 0 experience.
    if (relation == nullptr) return std::nullopt;
    return relation->Experience;
}

}  // namespace tolvan
