#pragma once

// Notices an agent that has not moved for a while: the tracking point follows the agent
// whenever it has moved more than a fifth of its speed setting away from it.

#include <limits>

#include "engine/math/Math.h"

namespace tolvan::engine {
class NavMeshAgent;
}

namespace tolvan {

class StuckWatch {
public:
    static constexpr float MaxStuckTimeToleranceInSeconds = 1.0f;

    void Start(const engine::NavMeshAgent& agent);
    bool Started() const { return stuckTrackingStartTime != std::numeric_limits<float>::infinity(); }
    void Update(const engine::NavMeshAgent& agent);
    bool IsStuck() const;

private:
    float stuckTrackingStartTime = std::numeric_limits<float>::infinity();
    engine::Vector3 lastStuckTrackStartPosition;
};

}  // namespace tolvan
