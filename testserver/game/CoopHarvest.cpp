/*
 * Fills the slots of a shared harvest and starts its timer when the last one is taken. The
 * participant list lives on the scene object as pairs of player and slot; Join changes it and
 * SendParticipants turns it into a message. Join itself sends nothing to the clients.
 */
#include "testserver/game/CoopHarvest.h"

#include <algorithm>
#include <string>
#include <vector>

#include "protocol/HarvestParticipantsUpdateResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/HarvestRecord.h"
#include "testserver/game/SceneState.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

// 0 is kept for objects that are not cooperative. A cooperative record gives at least 1: a missing
// playersRequired counts as 2, and 0 or less is raised to 1.
int CoopHarvest::RequiredPlayers(GameSession& session, const SceneObject& object) {
    const nlohmann::json* record = session.World().Records().Find(object.descId);
    if (record == nullptr || record->value("$type", std::string()) != "Tolvan.CoopHarvestableObjDesc") return 0;
    return std::max(1, record->value("playersRequired", 2));
}

int CoopHarvest::Join(GameSession& session, SceneObject& object, std::int64_t playerId) {
    const int required = RequiredPlayers(session, object);
    if (required == 0) return -1;
    // A repeated join ends here, before the full check and the timer, so it neither takes a second
    // slot nor schedules a second finish.
    for (const auto& [player, slot] : object.participants)
        if (player == playerId) return slot;
    if (static_cast<int>(object.participants.size()) >= required) return -1;
    // Slots need not be contiguous: with 0 and 2 taken the search stops at 1.
    int slot = 0;
    while (std::any_of(object.participants.begin(), object.participants.end(),
                       [slot](const auto& taken) { return taken.second == slot; }))
        ++slot;
    object.participants.emplace_back(playerId, slot);
    session.Log("player " + std::to_string(playerId) + " joins " + std::to_string(object.objId) + " in slot " +
                std::to_string(slot) + " (" + std::to_string(object.participants.size()) + " of " +
                std::to_string(required) + ")");
    if (static_cast<int>(object.participants.size()) == required) {
        const int duration = HarvestRecord(session.World().Records(), object.descId).DurationMs();
        session.Log("the shared harvest of " + std::to_string(object.objId) + " starts for " + std::to_string(duration) +
                    " ms");
        // The timer gets the id, since a reference to the object could dangle by the time it runs.
        // The session is captured by reference and must outlive the timer.
        const std::int32_t objId = object.objId;
        session.Later(duration, [&session, objId] { FinishHarvest(session, objId); });
    }
    return slot;
}

void CoopHarvest::SendParticipants(GameSession& session, const SceneObject& object) {
    std::vector<protocol::HarvestParticipantModule> list;
    for (const auto& [player, slot] : object.participants)
        list.emplace_back(player, static_cast<std::int8_t>(slot));
    session.Send(protocol::HarvestParticipantsUpdateResponseModule(object.objId, std::move(list)));
}

}  // namespace tolvan::testserver
