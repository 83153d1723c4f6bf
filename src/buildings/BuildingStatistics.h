#pragma once

// How many buildings and construction sites of each desc the own player has in the current
// scene. The building views count themselves in and out; the limits, the build menu and
// placement read the counts. Every change posts `OnBuildingCountUpdated`.

#include <cstdint>
#include <map>

namespace tolvan {

class BuildingView;

class BuildingStatistics {
public:
    BuildingStatistics() = default;

    // Counts the view when its owner is the own player.
    void RegisterBuilding(const BuildingView& view);
    void UnregisterBuilding(const BuildingView& view);
    // The same for a construction site of a building desc, by owner.
    void RegisterConstructionSite(int32_t buildingDescId, int64_t ownerId);
    void UnregisterContructionSite(int32_t buildingDescId, int64_t ownerId);

    // 0 for a desc never counted.
    int32_t GetBuildingCount(int32_t descId) const;

    // Empties the counts and posts `OnBuildingCountUpdated`.
    void ClearData();

    std::map<int32_t, int32_t> buildingCountDictionary;

private:
    void Add(int32_t descId, int64_t ownerId);
    void Remove(int32_t descId, int64_t ownerId);
};

}  // namespace tolvan
