#pragma once

// A walk timed in server milliseconds: every client that samples the same path at the same
// server time shows the actor at the same place. Immutable after construction except for
// ReInitSpeed, which restarts it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace tolvan {

namespace engine {
class NavMeshPath;
}

class ClientPathfinding {
public:
    // None (with a logged error) for no corners or a speed that is not positive: such a path
    // would never end, and its corner times would not fit an integer.
    static std::shared_ptr<ClientPathfinding> Create(const engine::NavMeshPath& navMeshPath, float speedInMeterPerSec,
                                                     float keepTargetDistance);
    static std::shared_ptr<ClientPathfinding> Create(std::vector<engine::Vector3> corners3D, float speedInMeterPerSec,
                                                     float keepTargetDistance);
    static std::vector<engine::Vector3> NavMeshPathToCorners(const engine::NavMeshPath& navMeshPath);

    const engine::Vector3& TargetPosition() const { return corners3D_.back(); }
    const std::vector<engine::Vector3>& Waypoints() const { return corners3D_; }
    const std::vector<std::int64_t>& CornerTimes() const { return cornerTimes_; }
    float SpeedInMeterPerSec() const { return speedInMeterPerSec_; }
    static std::int64_t ServerTimeNowInMs();

    engine::Vector3 PositionNow() const;
    // Not clamped to the segment: before the start it lies before the first corner.
    engine::Vector3 PositionAtTime(std::int64_t time) const;
    engine::Vector3 GetFuturePosition(std::int64_t deltaInMsec) const;
    engine::Vector3 DirectionNow() const;
    std::int64_t ArrivalTime() const { return moveEndTime; }
    // Negative after arrival.
    std::int64_t TimeTillDestinationReached() const;
    float DurationInSecs() const;
    bool IsTargetReached() const;

    int StartSegmentIndexAtTime(std::int64_t time) const;
    bool CheckIndex(int index) const;

    // A speed that is not positive is refused (logged) and the path goes on unchanged.
    void ReInitSpeed(float speedInMeterPerSecs);

private:
    ClientPathfinding(std::vector<engine::Vector3> corners3D, float speedInMeterPerSec, float keepTargetDistance);
    void KeepDistanceFromTarget(float keepTargetDistance);
    void CalculateTimes();

    std::vector<engine::Vector3> corners3D_;
    std::vector<std::int64_t> cornerTimes_;
    float speedInMeterPerSec_ = 0.0f;
    std::int64_t moveStartTime = 0;
    std::int64_t moveEndTime = 0;
};

}  // namespace tolvan
