/*
 * Converts a corner path and a speed into one server time per corner, then answers position and
 * direction queries from those times alone. Create validates the input, and the constructor
 * shortens the path before CalculateTimes stamps it, so the times match the shortened corners.
 * Queries find the segment with StartSegmentIndexAtTime and extrapolate from its first corner.
 * corners3D_ and cornerTimes_ must keep the same length, and at least two entries, for those
 * lookups to hold.
 */
#include "world/navigation/ClientPathfinding.h"

#include <cmath>

#include "engine/app/Log.h"
#include "engine/navigation/NavMeshPath.h"
#include "net/time/ServerTime.h"

namespace tolvan {

namespace {

// Infinity would pass the comparison alone, so finiteness is tested as well; NaN fails both.
bool ValidSpeed(float speed) { return std::isfinite(speed) && speed > 0.0f; }

}  // namespace

std::shared_ptr<ClientPathfinding> ClientPathfinding::Create(const engine::NavMeshPath& navMeshPath,
                                                             float speedInMeterPerSec, float keepTargetDistance) {
    return Create(NavMeshPathToCorners(navMeshPath), speedInMeterPerSec, keepTargetDistance);
}

std::shared_ptr<ClientPathfinding> ClientPathfinding::Create(std::vector<engine::Vector3> corners3D,
                                                             float speedInMeterPerSec, float keepTargetDistance) {
    if (corners3D.empty()) {
        engine::Debug::LogError("ClientPathfinding: a path needs at least one corner.");
        return nullptr;
    }
    if (!ValidSpeed(speedInMeterPerSec)) {
        engine::Debug::LogErrorFormat("ClientPathfinding: speed {} is not positive; no path.", speedInMeterPerSec);
        return nullptr;
    }
    return std::shared_ptr<ClientPathfinding>(
        new ClientPathfinding(std::move(corners3D), speedInMeterPerSec, keepTargetDistance));
}

std::vector<engine::Vector3> ClientPathfinding::NavMeshPathToCorners(const engine::NavMeshPath& navMeshPath) {
    return navMeshPath.corners();
}

ClientPathfinding::ClientPathfinding(std::vector<engine::Vector3> corners3D, float speedInMeterPerSec,
                                     float keepTargetDistance)
    : corners3D_(std::move(corners3D)), speedInMeterPerSec_(speedInMeterPerSec) {
    // A lone corner is doubled so that there is a segment to index: DirectionNow reads corners s
    // and s + 1 without a check.
    if (corners3D_.size() == 1) corners3D_.push_back(corners3D_.front());
    if (keepTargetDistance > 0.0f) KeepDistanceFromTarget(keepTargetDistance);
    CalculateTimes();
}

// Measures back from the target along the path, not in a straight line. With corners at x = 0, 10
// and 14 and a distance of 5, the last leg gives 4, the next brings the sum to 14, and the path
// ends at 0 + (14 - 5) = 9. A path no longer than the distance stays as it is.
void ClientPathfinding::KeepDistanceFromTarget(float keepTargetDistance) {
    float sum = 0.0f;
    for (std::size_t k = corners3D_.size() - 1; k-- > 0;) {
        const engine::Vector3 segment = corners3D_[k + 1] - corners3D_[k];
        sum += segment.magnitude();
        if (sum > keepTargetDistance) {
            corners3D_[k + 1] = corners3D_[k] + segment.normalized() * (sum - keepTargetDistance);
            // Keeps corners 0 to k + 1, the last being the one just moved; the old target is
            // dropped.
            corners3D_.resize(k + 2);
            return;
        }
    }
}

void ClientPathfinding::CalculateTimes() {
    const std::int64_t now = ServerTimeNowInMs();
    moveStartTime = now;
    cornerTimes_.assign(corners3D_.size(), now);
    float sum = 0.0f;
    for (std::size_t i = 1; i < corners3D_.size(); ++i) {
        sum += engine::Vector3::Distance(corners3D_[i - 1], corners3D_[i]);
        // Each time comes from the whole distance so far, so truncation to milliseconds does not
        // add up over the legs. At 2 m/s, corners at 0, 3 and 7 metres get +0, +1500 and +3500.
        cornerTimes_[i] = moveStartTime + static_cast<std::int64_t>(sum / speedInMeterPerSec_ * 1000.0f);
    }
    moveEndTime = cornerTimes_.back();
}

std::int64_t ClientPathfinding::ServerTimeNowInMs() { return ServerTime::GetCurrentServerTime(); }

engine::Vector3 ClientPathfinding::PositionNow() const {
    const std::int64_t now = ServerTimeNowInMs();
    // Past the end the segment lookup yields the last corner, and CheckIndex would log a warning
    // about its successor on every sample; returning here avoids that.
    if (moveEndTime < now) return corners3D_.back();
    return PositionAtTime(now);
}

engine::Vector3 ClientPathfinding::PositionAtTime(std::int64_t time) const {
    const int s = StartSegmentIndexAtTime(time);
    if (s >= 0 && CheckIndex(s + 1)) {
        const engine::Vector3 direction = engine::Vector3(corners3D_[s + 1] - corners3D_[s]).normalized();
        // Subtract as integers first: a float cannot hold a large millisecond clock exactly. With
        // corner times 0, 1500 and 3500 at 2 m/s, time 2500 is 1 second into segment 1, so 2
        // metres beyond its first corner.
        const float elapsed = static_cast<float>(time - cornerTimes_[s]) / 1000.0f;
        return corners3D_[s] + direction * (speedInMeterPerSec_ * elapsed);
    }
    return corners3D_.back();
}

engine::Vector3 ClientPathfinding::GetFuturePosition(std::int64_t deltaInMsec) const {
    const std::int64_t time = ServerTimeNowInMs() + deltaInMsec;
    // At the exact arrival time the stored corner is returned, free of the rounding in speed times
    // elapsed time. Later times also end at the last corner, through PositionAtTime.
    if (time == moveEndTime) return corners3D_.back();
    return PositionAtTime(time);
}

engine::Vector3 ClientPathfinding::DirectionNow() const {
    int s = StartSegmentIndexAtTime(ServerTimeNowInMs());
    const int last = static_cast<int>(corners3D_.size()) - 1;
    // After arrival the index is the last corner, which starts no segment, so the direction of the
    // final leg is kept.
    if (s < 0 || s >= last) s = last - 1;
    return engine::Vector3(corners3D_[s + 1] - corners3D_[s]).normalized();
}

std::int64_t ClientPathfinding::TimeTillDestinationReached() const { return moveEndTime - ServerTimeNowInMs(); }

float ClientPathfinding::DurationInSecs() const { return static_cast<float>(moveEndTime - moveStartTime) / 1000.0f; }

// Strict, as in PositionNow: in the arrival millisecond itself the walk still counts as under way.
bool ClientPathfinding::IsTargetReached() const { return moveEndTime < ServerTimeNowInMs(); }

int ClientPathfinding::StartSegmentIndexAtTime(std::int64_t time) const {
    if (cornerTimes_.empty()) {
        engine::Debug::LogWarning("Returning -1: cornerTimes.Length: 0 cornerTimes[0]: N/A");
        return -1;
    }
    // A time exactly on a corner belongs to the segment ending there. With times 0, 1500 and 3500,
    // 1500 gives 0, 1501 gives 1 and 4000 gives 2; times at or before the start give 0.
    for (std::size_t i = 0; i < cornerTimes_.size(); ++i)
        if (cornerTimes_[i] >= time) return i == 0 ? 0 : static_cast<int>(i - 1);
    return static_cast<int>(cornerTimes_.size()) - 1;
}

bool ClientPathfinding::CheckIndex(int index) const {
    if (index >= 0 && index < static_cast<int>(corners3D_.size())) return true;
    engine::Debug::LogWarningFormat("index out of bounds. corners2D.length: {} index: {}", corners3D_.size(), index);
    return false;
}

void ClientPathfinding::ReInitSpeed(float speedInMeterPerSecs) {
    if (!ValidSpeed(speedInMeterPerSecs)) {
        engine::Debug::LogErrorFormat("ClientPathfinding: speed {} is not positive; the path goes on unchanged.",
                                      speedInMeterPerSecs);
        return;
    }
    speedInMeterPerSec_ = speedInMeterPerSecs;
    // Takes a new start time, so the walk begins again at the first corner, not at the current
    // position.
    CalculateTimes();
}

}  // namespace tolvan
