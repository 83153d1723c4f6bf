/*
 * Turns a progress value into a point on a polyline by walking its segments until the wanted
 * distance is reached. The constructor measures the length once and keeps a reference to the
 * caller's list, so that list must outlive the lerper and keep its points unchanged.
 */
#include "tutorial/elements/Vector3Lerper.h"

#include <algorithm>

#include "engine/app/Log.h"

namespace tolvan {

Vector3Lerper::Vector3Lerper(std::vector<engine::Vector3>& path) : path(path) {
    if (path.size() < 2) {
        engine::Debug::LogError("Vector3Lerper: path needs to have minimum 2 points! ... Adding fillup...");
        // One point (5, 5, 5) becomes a path of three; an empty list becomes the two fill-up
        // points.
        path.emplace_back(0.0f, 0.0f, 0.0f);
        path.emplace_back(1.0f, 1.0f, 1.0f);
    }
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (path[i] == path[i - 1]) {
            // The duplicate stays in the list and just adds no length.
            engine::Debug::LogError("Vector3Lerper: path contains identical points! Ignoring this!");
            continue;
        }
        totalLength += engine::Vector3::Distance(path[i], path[i - 1]);
    }
}

// For (0,0,0), (3,0,0), (3,4,0) the length is 7, so progress 0.5 means distance 3.5. The first
// segment ends at 3, and the second gives (3.5 - 3) / 4 = 0.125, the point (3, 0.5, 0).
engine::Vector3 Vector3Lerper::GetPoint(float progress) const {
    const float distance = std::clamp(progress, 0.0f, 1.0f) * totalLength;
    float segmentStart = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = engine::Vector3::Distance(path[i], path[i - 1]);
        // Also keeps the division below from dividing by zero.
        if (length <= 0.0f) continue;
        if (segmentStart + length >= distance)
            return engine::Vector3::Lerp(path[i - 1], path[i], (distance - segmentStart) / length);
        segmentStart += length;
    }
    // Reached when every segment has zero length, or when rounding leaves the distance just past
    // the last segment.
    return path.back();
}

}  // namespace tolvan
