#pragma once

// Picks where an animal walks next: a reachable point in the ring its RandomWalkTargetInfo
// draws around the base, off animal-repellent ground when it asks so; without one the base
// itself.

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace tolvan {

namespace engine {
class NavMeshAgent;
}

class MoveTo;
class RandomWalkTargetInfo;

class StateChoseRandomWalkTarget : public engine::StateMachineBehaviour {
public:
    static constexpr int AnimalRepellentLayer = 15;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    // Whether a walk may end at the point: with `avoidRepellent` nothing of the
    // animal-repellent layer may lie under it.
    static bool AcceptsPoint(const engine::Vector3& point, bool avoidRepellent);

private:
    void FindComponents(engine::Animator& animator);

    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<RandomWalkTargetInfo> info;
    engine::Handle<MoveTo> moveTo;
    bool looked = false;
};

}  // namespace tolvan
