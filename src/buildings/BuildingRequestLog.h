#pragma once

// The player's last building request, so that the building it brings forth plays the
// matching spawn effect once. The buildings' scene hook clears it at every scene change, so
// a request never outlives the scene it was made in.

#include <cstdint>

namespace tolvan {

enum class BuildingRequestType : int32_t {
    Unknown = 0,
    RepairWorndownBuilding = 1,
    FinishConstructionSite = 2,
    InstantBuilt = 3,
    UpgradeBuilding = 4
};

class BuildingRequestLog {
public:
    // Created on first use.
    static BuildingRequestLog& Instance();

    BuildingRequestType LastRequestType = BuildingRequestType::Unknown;
    int32_t LastRequestBuildingDescId = -1;

    void RecordRequest(BuildingRequestType type, int32_t buildingDescId);
    void Reset();

private:
    BuildingRequestLog();
};

}  // namespace tolvan
