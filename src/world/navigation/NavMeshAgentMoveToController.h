#pragma once

// The handle of one running NavMeshHelper::MoveAgentTo.

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace tolvan {

class NavMeshAgentMoveToController {
public:
    void Init(engine::RoutineHandle enumerator, engine::NavMeshAgent* nmAgent, engine::Component* coroutineHost) {
        runningEnumerator = enumerator;
        navMeshAgent = nmAgent;
        coroutineHost_ = coroutineHost;
    }
    // Stops the agent where it stands and ends the routine.
    void Kill() {
        if (engine::NavMeshAgent* agent = navMeshAgent.Get()) agent->SetIsStopped(true);
        if (coroutineHost_) coroutineHost_.Get()->StopCoroutine(runningEnumerator);
        killed = true;
    }

    engine::Handle<engine::Component> coroutineHost_;
    engine::RoutineHandle runningEnumerator;
    engine::Handle<engine::NavMeshAgent> navMeshAgent;
    bool killed = false;
};

}  // namespace tolvan
