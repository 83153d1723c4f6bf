/*
 * Holds a single building request in one shared instance: a new request overwrites the last, and a
 * reset restores Unknown and the id -1.
 */
#include "buildings/BuildingRequestLog.h"

namespace tolvan {

BuildingRequestLog& BuildingRequestLog::Instance() {
    static BuildingRequestLog log;
    return log;
}

BuildingRequestLog::BuildingRequestLog() = default;

void BuildingRequestLog::RecordRequest(BuildingRequestType type, int32_t buildingDescId) {
    LastRequestType = type;
    LastRequestBuildingDescId = buildingDescId;
}

void BuildingRequestLog::Reset() {
    LastRequestType = BuildingRequestType::Unknown;
    LastRequestBuildingDescId = -1;
}

}  // namespace tolvan
