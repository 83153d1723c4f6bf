#pragma once

// A walk along path corners at a constant speed from a start time: where the server
// believes an actor stands at any moment, the same way the client walks a server path.

#include <cstdint>
#include <vector>

namespace tolvan::testserver {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

float Distance(const Point& a, const Point& b);

class ActorWalk {
public:
    ActorWalk() = default;
    // Standing still at `at`.
    explicit ActorWalk(Point at) : corners{at} {}
    ActorWalk(std::vector<Point> corners, std::int64_t startTime, float speed);

    Point PositionAt(std::int64_t now) const;
    Point Destination() const { return corners.empty() ? Point{} : corners.back(); }
    float Length() const;
    // Milliseconds the whole walk takes.
    std::int32_t DurationMs() const;
    std::int64_t StartTime() const { return startTime; }
    std::int64_t EndTime() const { return startTime + DurationMs(); }
    float Speed() const { return speed; }
    const std::vector<Point>& Corners() const { return corners; }
    // The same walk cut off where it stands `durationMs` after its start.
    ActorWalk Until(std::int32_t durationMs) const;
    // What is left of the walk at `now`: from where it stands then, starting then.
    ActorWalk From(std::int64_t now) const;

private:
    std::vector<Point> corners;
    std::int64_t startTime = 0;
    float speed = 0.0f;
};

}  // namespace tolvan::testserver
