/*
 * Runs plots and construction sites from time stamps kept in the player's state under the object
 * id. A plot holds its current step and when that began; ScheduleGrowth sets a timer for the
 * step's end, and the timer moves the plot on, tells the client and schedules the following step.
 * Harvest makes the same move after paying out the drops. A site gets its record, with start time
 * and building, at its first SpawnSite; BuildTimeLeft and Finish rely on that record, and Finish
 * swaps the site for its building.
 */
#include "testserver/game/FarmPlots.h"

#include <algorithm>

#include "protocol/ConstructionSiteFinishedResponseModule.h"
#include "protocol/ConstructionSiteSpawnModule.h"
#include "protocol/DecorationBuildingSpawnModule.h"
#include "protocol/FarmPlotSpawnModule.h"
#include "protocol/FarmPlotUpdateResponseModule.h"
#include "protocol/ObjectRemoveModule.h"
#include "protocol/RewardListResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/Payment.h"
#include "testserver/game/QuestBook.h"
#include "testserver/game/WireGeometry.h"

namespace tolvan::testserver {

namespace {

// The scaling row for the first copy: the test farm builds one of each.
std::int32_t BuildSeconds(const nlohmann::json* building) {
    // A missing record, an empty table and a negative duration all come out as 0, which means no
    // build time.
    if (building == nullptr) return 0;
    const nlohmann::json rows = building->value("scalingProps", nlohmann::json::array());
    return rows.empty() ? 0 : std::max(0, rows.front().value("buildDuration", 0));
}

}  // namespace

// An unknown id gets a default plot that is stored from then on, so even a plain read through this
// method can add an entry.
PlotState& FarmPlots::Of(GameSession& session, std::int32_t objId) { return session.Player().Plots[objId]; }

void FarmPlots::SendPlot(GameSession& session, std::int32_t objId) {
    const PlotState& plot = Of(session, objId);
    session.Send(protocol::FarmPlotUpdateResponseModule(objId, plot.stateDescId, plot.startTime, plot.fertilizedBy));
}

void FarmPlots::ScheduleGrowth(GameSession& session, std::int32_t objId) {
    const PlotState& plot = Of(session, objId);
    const nlohmann::json* step = session.World().Records().Find(plot.stateDescId);
    // A step without a positive growDuration does not move on by itself, and this is where the
    // chain of timers ends.
    if (step == nullptr || step->value("growDuration", 0) <= 0) return;
    // Widened to 64 bits before multiplying: 30 days are 2,592,000,000 ms, more than a 32-bit int
    // can hold.
    const std::int64_t grownAt = plot.startTime + std::int64_t{step->value("growDuration", 0)} * 1000;
    // The step id alone would not identify this planting: the same step planted again has the same
    // id but a new start, and the old timer must not end it early.
    const std::int32_t planted = plot.stateDescId;
    const std::int64_t plantedAt = plot.startTime;
    // A step whose end has already passed gets a delay of 0. The timer keeps the object id and
    // looks the plot up again when it runs.
    session.Later(std::max<std::int64_t>(grownAt - session.Now(), 0), [&session, objId, planted, plantedAt] {
        PlotState& growing = Of(session, objId);
        // A harvest or a skip since then has moved the plot on already.
        if (growing.stateDescId != planted || growing.startTime != plantedAt) return;
        const nlohmann::json* record = session.World().Records().Find(planted);
        growing.stateDescId = record != nullptr ? record->value("nextStepDescId", -1) : -1;
        // The next step counts from the moment the timer runs, not from grownAt, so a late timer
        // gives it no head start.
        growing.startTime = session.Now();
        SendPlot(session, objId);
        session.Log("plot " + std::to_string(objId) + ": step " + std::to_string(planted) + " grown into " +
                    std::to_string(growing.stateDescId));
        ScheduleGrowth(session, objId);
    });
}

void FarmPlots::SpawnPlot(GameSession& session, const SceneObject& plot, const protocol::Vector3fModule& rotation,
                          const protocol::Vector3fModule& at, std::int32_t variant) {
    const PlotState& state = Of(session, plot.objId);
    session.Send(protocol::FarmPlotSpawnModule(plot.objId, plot.descId, rotation, at,
                                               protocol::Vector3fModule(1.0f, 1.0f, 1.0f), variant, plot.ownerId,
                                               state.startTime, state.stateDescId, state.fertilizedBy));
}

// SpawnSite has to have made the site's record first: one created here by the lookup would keep
// SpawnSite from setting the start time and building. A 60 s build begun at 10,000 has 20,000 ms
// left at 50,000.
std::int64_t FarmPlots::BuildTimeLeft(GameSession& session, std::int32_t objId, std::int32_t buildingDescId) {
    const SiteState& site = session.Player().Sites[objId];
    if (site.skipped) return 0;
    const std::int64_t ends = site.startTime + std::int64_t{BuildSeconds(session.World().Records().Find(buildingDescId))} * 1000;
    return std::max<std::int64_t>(ends - session.Now(), 0);
}

void FarmPlots::SpawnSite(GameSession& session, const SceneObject& site, std::int32_t buildingDescId,
                          const protocol::Vector3fModule& rotation, const protocol::Vector3fModule& at) {
    const auto scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
    // The record is created on the first spawn only, so loading the farm again keeps the start
    // time and the build goes on.
    auto [state, first] = session.Player().Sites.try_emplace(site.objId);
    if (first) {
        state->second.startTime = session.Now();
        state->second.buildingDescId = buildingDescId;
    }
    // A finished site comes back as its building under the id that Finish gave it: site 500 is
    // building 1500.
    if (state->second.finished) {
        session.Send(protocol::DecorationBuildingSpawnModule(site.objId + FinishedBuildingIdOffset, buildingDescId,
                                                             rotation, at, scale, 1, site.ownerId));
        return;
    }
    session.Send(protocol::ConstructionSiteSpawnModule(site.objId, site.descId, rotation, at, scale, site.ownerId, 1, 0,
                                                       false, state->second.startTime, state->second.skipped,
                                                       buildingDescId));
}

std::string FarmPlots::Harvest(GameSession& session, const SceneObject& plot) {
    PlotState& state = Of(session, plot.objId);
    const nlohmann::json* step = session.World().Records().Find(state.stateDescId);
    // Readiness is read off the drops: a step with no entries in the chosen list, or with no
    // record, cannot be harvested. A fertilizedBy of -1 stands for an unfertilized plot.
    const nlohmann::json drops = step != nullptr ? step->value(state.fertilizedBy != -1 ? "dropEntriesFertilized" : "dropEntries",
                                                               nlohmann::json::array())
                                                 : nlohmann::json::array();
    if (drops.empty()) return "nothing is ready to harvest";
    PlayerState& player = session.Player();
    protocol::RewardListResponseModule list;
    list.effectDataDescId = -1;
    list.sourceObjectId = plot.objId;
    list.slotIndex = -1;
    int total = 0;
    for (const nlohmann::json& entry : drops) {
        const int least = entry.value("minAmount", 0);
        const int most = std::max(least, entry.value("maxAmount", 0));
        const int amount = least + session.Random().Below(most - least + 1);
        total += amount;
        list.data.emplace_back(amount, 0, entry.value("descId", 0));
    }
    // The whole harvest is rolled before anything is stored: drops of 3 and 2 need room for 5, or
    // none are taken and the plot stays as it was.
    if (!player.StorageFits(total)) return "the storage is full";
    for (const auto& reward : list.data) player.Storage[reward.descId] += reward.amount;
    // The step cannot be null here, since without a record the drops are empty and the method has
    // already returned.
    state.stateDescId = step->value("nextStepDescId", -1);
    state.startTime = session.Now();
    // Fertilizer lasts for one harvest; the following step starts without it.
    state.fertilizedBy = -1;
    session.Send(list);
    Payment::SendStorage(session);
    // Sending and scheduling both read the plot's state, so they come after the new step and start
    // time are set.
    SendPlot(session, plot.objId);
    ScheduleGrowth(session, plot.objId);
    for (const auto& reward : list.data) QuestBook::CountHarvest(session, reward.descId, reward.amount);
    return {};
}

// An empty result covers a missing record and a missing table as well as a building that asks for
// nothing.
std::vector<Amount> FarmPlots::BuildResources(GameSession& session, std::int32_t buildingDescId) {
    std::vector<Amount> resources;
    const nlohmann::json* building = session.World().Records().Find(buildingDescId);
    if (building == nullptr) return resources;
    const nlohmann::json rows = building->value("scalingProps", nlohmann::json::array());
    if (rows.empty()) return resources;
    const nlohmann::json entries =
        rows.front().value("buildResources", nlohmann::json::object()).value("entries", nlohmann::json::array());
    for (const nlohmann::json& entry : entries) resources.push_back(Amount{entry.value("descId", 0), entry.value("amount", 0)});
    return resources;
}

std::string FarmPlots::Finish(GameSession& session, const SceneObject& site) {
    SiteState& state = session.Player().Sites[site.objId];
    if (state.finished) return "the site is finished already";
    if (site.ownerId != session.Player().PlayerId) return "the site is another player's";
    // The seconds in the message are rounded down, so 1,500 ms left reads as 1 s.
    if (const std::int64_t left = BuildTimeLeft(session, site.objId, state.buildingDescId); left > 0)
        return "the build time is not over (" + std::to_string(left / 1000) + " s left)";
    state.finished = true;
    // Copied because the caller's reference may point into the scene, and the id, owner and
    // position are used around and after the removal.
    const SceneObject done = site;
    const std::int32_t buildingId = done.objId + FinishedBuildingIdOffset;
    const Point at = done.walk.PositionAt(session.Now());
    // The finish is addressed to the site, so it goes out while the site still stands.
    session.Send(protocol::ConstructionSiteFinishedResponseModule(done.objId, buildingId));
    session.Send(protocol::ObjectRemoveModule(done.objId, protocol::ObjectRemoveModule::Reason::HARD_REMOVE));
    session.Scene().Remove(done.objId);
    session.Send(protocol::DecorationBuildingSpawnModule(
        buildingId, state.buildingDescId, protocol::Vector3fModule(0.0f, 0.0f, 0.0f), ToWire(at),
        protocol::Vector3fModule(1.0f, 1.0f, 1.0f), 1, done.ownerId));
    // The scene holds the building under the same id the messages carried, so the client and the
    // server name it alike.
    session.Scene().Add(SceneObject{buildingId, state.buildingDescId, "decoration", done.ownerId, ActorWalk(at), 0.8f});
    return {};
}

}  // namespace tolvan::testserver
