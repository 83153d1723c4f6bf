#include "social/FriendRelationCollection.h"

#include <algorithm>
#include <limits>

#include "core/DuplicateEntries.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"

namespace tolvan {

void FriendRelationCollection::SetFriendRelations(const protocol::FriendExpListResponseModule& response) {
    Relations.clear();
    DuplicateEntries duplicates("FriendRelationCollection", "player");
    for (const auto& entry : response.friendExpEntries) {
        if (!Relations.emplace(entry.playerId, entry.exp).second) {
            duplicates.Add(entry.playerId);
            continue;
        }
        Game::EventBus().Post<TolvanEvent::OnFriendRelationSet>(entry.playerId);
    }
    duplicates.Report();
}

void FriendRelationCollection::AddFriendExp(const protocol::FriendExpGainedResponseModule& response) {
    engine::Debug::LogWarning("FriendRelationCollection.AddFriendExp: friend experience gain is not expected any more");
    int32_t& total = Relations[response.friendPlayerId];
    // Held at the int range: an absurd gain from the server must not wrap the total.
    total = static_cast<int32_t>(std::clamp<int64_t>(
        int64_t{total} + response.amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t FriendRelationCollection::GetExp(int64_t playerId) const {
    auto found = Relations.find(playerId);
    return found == Relations.end() ? 0 : found->second;
}

}  // namespace tolvan
