/*
 * Holds shared relation objects by player id, filled from the server's list and changed by single
 * gains. Events hand out the same object the map holds, so a receiver that keeps it sees later
 * gains until a new list replaces the map's objects.
 */
#include "social/FriendRelationCollection.h"

#include "core/DuplicateEntries.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/records/ExperienceDesc.h"
#include "engine/app/Log.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {
// Null without a front end; relations built then have no levels, and they keep that missing curve
// until a new list replaces them.
std::shared_ptr<const IExperienceDesc> FriendExpCurve() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().FriendExpDesc() : nullptr;
}
}  // namespace

void FriendRelationCollection::SetFriendRelations(const protocol::FriendExpListResponseModule& response) {
    relations.clear();
    const auto curve = FriendExpCurve();
    DuplicateEntries duplicates("FriendRelationCollection", "player");
    for (const auto& entry : response.friendExpEntries) {
        auto relation = std::make_shared<FriendRelation>(curve, entry.playerId, entry.exp);
        // emplace leaves an existing entry alone, so the second record of a player changes nothing
        // and posts no event.
        if (!relations.emplace(entry.playerId, relation).second) {
            duplicates.Add(entry.playerId);
            continue;
        }
        Game::EventBus().Post<TolvanEvent::OnFriendRelationSet>(relation);
    }
    duplicates.Report();
}

void FriendRelationCollection::AddFriendExp(const protocol::FriendExpGainedResponseModule& response) {
    // The index operator inserts a null pointer for an unknown player, which the next line fills
    // before use.
    auto& relation = relations[response.friendPlayerId];
    if (relation == nullptr) relation = std::make_shared<FriendRelation>(FriendExpCurve(), response.friendPlayerId, 0);
    relation->AddExp(response.amount);
    engine::Debug::LogWarning("Received friend XP from server! Should not happen anymore!");
    Game::EventBus().Post<TolvanEvent::OnFriendXpGained>(relation);
}

std::shared_ptr<FriendRelation> FriendRelationCollection::GetFriendRelation(int64_t playerId) const {
    const auto found = relations.find(playerId);
    return found == relations.end() ? nullptr : found->second;
}

int32_t FriendRelationCollection::GetFriendExp(int64_t playerId) const {
    const auto relation = GetFriendRelation(playerId);
    return relation != nullptr ? relation->Experience : 0;
}

}  // namespace tolvan
