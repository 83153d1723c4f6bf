// Fishing at a fishing spot. The interaction request at a spot passes the harvest's checks
// (uses left, level, tool, storage room, energy) and then needs the farmer by the spot; the
// farmer fishes (the activity goes to the client) and the server waits for the one cast of
// the attempt. A cast names perfect or failed; the bar cannot run before 800 ms, so a
// perfect cast sooner than that is taken as failed. The attempt ends after the spot's
// duration like a harvest: the energy, one use, and the loot, drawn from the perfect drops
// for a perfect cast and from the plain drops otherwise.

#include <cstdint>
#include <string>

#include "protocol/FishingActivityModule.h"
#include "protocol/FishingCastRequestModule.h"
#include "protocol/InteractionFailedResponseModule.h"
#include "testserver/game/ActorWalk.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/HarvestRecord.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

constexpr std::int64_t kBarWaitMs = 800;
// How far beyond the spot's edge the farmer may stand and still reach the water.
constexpr float kReach = 3.0f;

void Refuse(GameSession& session, std::int32_t objId, const std::string& why) {
    session.Send(protocol::InteractionFailedResponseModule(objId, protocol::InteractionFailReason::UNKNOWN));
    session.Log("fishing at " + std::to_string(objId) + " refused: " + why);
}

bool TooFar(GameSession& session, const SceneObject& spot) {
    const SceneObject* farmer = session.Scene().Find(session.World().Scenario().Farmer().objId);
    if (farmer == nullptr) return false;
    const std::int64_t now = session.Now();
    return Distance(farmer->walk.PositionAt(now), spot.walk.PositionAt(now)) > spot.radius + kReach;
}

void Cast(GameSession& session, const protocol::FishingCastRequestModule& request) {
    SceneObject* spot = session.Scene().Find(request.objId);
    const HarvestRecord record(session.World().Records(), spot != nullptr ? spot->descId : 0);
    if (spot == nullptr || !record.IsFishable()) return Refuse(session, request.objId, "it is no fishing spot");
    if (spot->fishingSince < 0) return Refuse(session, request.objId, "nobody fishes there");
    if (TooFar(session, *spot)) return Refuse(session, request.objId, "the farmer is too far from the water");
    bool perfect = request.cast == protocol::FishingCastRequestModule::Cast::SUCCESS;
    const std::int64_t waited = session.Now() - spot->fishingSince;
    spot->fishingSince = -1;
    if (perfect && waited < kBarWaitMs) {
        perfect = false;
        session.Log("perfect cast at " + std::to_string(request.objId) + " after " + std::to_string(waited) +
                    " ms, before the bar ran: taken as failed");
    }
    session.Log("cast at " + std::to_string(request.objId) + ": " + (perfect ? "perfect" : "failed"));
    const std::int32_t objId = request.objId;
    session.Later(record.DurationMs(), [&session, objId, perfect] {
        FinishHarvest(session, objId, perfect ? HarvestRecord::PerfectCastDrops : HarvestRecord::PlainDrops);
    });
}

}  // namespace

void StartFishing(GameSession& session, SceneObject& spot) {
    if (TooFar(session, spot)) return Refuse(session, spot.objId, "the farmer is too far from the water");
    spot.fishingSince = session.Now();
    const std::int32_t farmer = session.World().Scenario().Farmer().objId;
    session.Send(protocol::FishingActivityModule(farmer, spot.objId));
    session.Log("farmer " + std::to_string(farmer) + " fishes at " + std::to_string(spot.objId));
}

void RegisterFishingRules(RuleTable& table) { table.Add<protocol::FishingCastRequestModule>(&Cast); }

}  // namespace tolvan::testserver
