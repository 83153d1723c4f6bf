#pragma once

// The player's plots and construction sites as the server runs them: a planted step grows
// on the server clock into the step after it; a harvest takes the step's drops into storage
// while it has room and moves the plot on; a site's build time runs from the farm's first
// load, and a finished site gives way to its building.

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/Vector3fModule.h"
#include "testserver/game/PlayerState.h"
#include "testserver/game/SceneState.h"

namespace tolvan::testserver {

class GameSession;

class FarmPlots {
public:
    static constexpr std::int32_t CropSkipTable = 140002;
    static constexpr std::int32_t BuildingSkipTable = 140004;
    // The finished building of a site takes the site's object id plus this.
    static constexpr std::int32_t FinishedBuildingIdOffset = 1000;

    static PlotState& Of(GameSession& session, std::int32_t objId);
    static void SendPlot(GameSession& session, std::int32_t objId);
    // Moves a step on when it has grown; schedules the move for a step still growing.
    static void ScheduleGrowth(GameSession& session, std::int32_t objId);
    static void SpawnPlot(GameSession& session, const SceneObject& plot, const protocol::Vector3fModule& rotation,
                          const protocol::Vector3fModule& at, std::int32_t variant);
    // A site, or the building it became.
    static void SpawnSite(GameSession& session, const SceneObject& site, std::int32_t buildingDescId,
                          const protocol::Vector3fModule& rotation, const protocol::Vector3fModule& at);
    // The site's build time left in ms; 0 once skipped or over.
    static std::int64_t BuildTimeLeft(GameSession& session, std::int32_t objId, std::int32_t buildingDescId);
    // The harvest of a ready plot; why not, empty when granted.
    static std::string Harvest(GameSession& session, const SceneObject& plot);
    // The site's completion; why not, empty when granted.
    static std::string Finish(GameSession& session, const SceneObject& site);
    // The goods the site's building asks before it completes (its first scaling row).
    static std::vector<Amount> BuildResources(GameSession& session, std::int32_t buildingDescId);
};

}  // namespace tolvan::testserver
