/*
 * Works out where a walk stands from its corners, start time and speed alone, so nothing has to be
 * updated as time passes. Distance covered is speed times elapsed milliseconds / 1000, spent leg
 * by leg along the corners. Until and From build new walks by the same arithmetic and leave the
 * original as it was.
 */
#include "testserver/game/ActorWalk.h"

#include <cmath>
#include <utility>

namespace tolvan::testserver {

float Distance(const Point& a, const Point& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

ActorWalk::ActorWalk(std::vector<Point> corners_, std::int64_t startTime_, float speed_)
    : corners(std::move(corners_)), startTime(startTime_), speed(speed_) {}

float ActorWalk::Length() const {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

std::int32_t ActorWalk::DurationMs() const {
    if (speed <= 0.0f) return 0;
    // Cut down to whole milliseconds: 10 units at a speed of 4 give 2500.
    return static_cast<std::int32_t>(Length() / speed * 1000.0f);
}

Point ActorWalk::PositionAt(std::int64_t now) const {
    if (corners.empty()) return {};
    if (speed <= 0.0f || now <= startTime) return corners.front();
    float left = speed * static_cast<float>(now - startTime) / 1000.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const float leg = Distance(corners[i - 1], corners[i]);
        // A distance that ends exactly on a corner moves on to the next leg with 0 left, which
        // gives that same corner.
        if (left < leg && leg > 0.0f) {
            const float t = left / leg;
            const Point& a = corners[i - 1];
            const Point& b = corners[i];
            return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
        }
        left -= leg;
    }
    return corners.back();
}

// The corners a walk passes within `distance` of its start, then the point it reaches there.
namespace {
std::vector<Point> CornersWithin(const std::vector<Point>& corners, float distance, const Point& reached) {
    std::vector<Point> kept{corners.front()};
    float walked = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        walked += Distance(corners[i - 1], corners[i]);
        // A corner exactly at the distance is dropped, because the reached point added below
        // already stands there.
        if (walked >= distance) break;
        kept.push_back(corners[i]);
    }
    kept.push_back(reached);
    return kept;
}
}  // namespace

ActorWalk ActorWalk::Until(std::int32_t durationMs) const {
    if (durationMs >= DurationMs()) return *this;
    const float distance = speed * static_cast<float>(durationMs) / 1000.0f;
    return ActorWalk(CornersWithin(corners, distance, PositionAt(startTime + durationMs)), startTime, speed);
}

ActorWalk ActorWalk::From(std::int64_t now) const {
    if (corners.empty() || speed <= 0.0f || now <= startTime) return *this;
    // A finished walk becomes a single corner with speed 0 and start time 0, so its EndTime is 0
    // too.
    if (now >= EndTime()) return ActorWalk(Destination());
    const float distance = speed * static_cast<float>(now - startTime) / 1000.0f;
    std::vector<Point> left{PositionAt(now)};
    float walked = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        walked += Distance(corners[i - 1], corners[i]);
        // With corners 4 and 10 units along and 4 walked, only the one at 10 is added; the first
        // is already the starting point.
        if (walked > distance) left.push_back(corners[i]);
    }
    return ActorWalk(std::move(left), now, speed);
}

}  // namespace tolvan::testserver
