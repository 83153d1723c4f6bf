/*
 * Times how long an agent has stayed near one point, restarting whenever it gets far enough away.
 */
#include "creatures/creature/StuckWatch.h"

#include "engine/math/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/time/Time.h"

namespace tolvan {

void StuckWatch::Start(const engine::NavMeshAgent& agent) {
    stuckTrackingStartTime = engine::Time::realtimeSinceStartup();
    lastStuckTrackStartPosition = agent.transform()->position();
}

void StuckWatch::Update(const engine::NavMeshAgent& agent) {
    const engine::Vector3 position = agent.transform()->position();
    // At speed 3 the tolerance is 0.6, compared squared as 0.36 to avoid a square root.
    const float tolerance = 0.2f * agent.speed;
    if (engine::Vector3(position - lastStuckTrackStartPosition).sqrMagnitude() > tolerance * tolerance) Start(agent);
}

// Before Start the start time is infinity, so the difference is minus infinity and the answer is
// false.
bool StuckWatch::IsStuck() const {
    return engine::Time::realtimeSinceStartup() - stuckTrackingStartTime > MaxStuckTimeToleranceInSeconds;
}

}  // namespace tolvan
