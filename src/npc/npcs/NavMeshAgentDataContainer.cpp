/*
 * Holds the steering settings of an NPC's navigation agent as registered data and copies them onto
 * a live agent. Speed and acceleration are arguments of that copy, and the turn booster is a
 * separate component on the agent's object, kept in step with the turbo value.
 */
#include "npc/npcs/NavMeshAgentDataContainer.h"

#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/npcs/NavMeshAgentTurboHackUpdater.h"

namespace tolvan {

void NavMeshAgentDataContainer::RegisterType() {
    // Quality and the two text members, speed and acceleration, have no key here, so reading a
    // record leaves them at their defaults.
    engine::TypeRegistry::Register<NavMeshAgentDataContainer>("Tolvan.NavMeshAgentDataContainer")
        .Field("BaseOffset", &NavMeshAgentDataContainer::BaseOffset)
        .Field("AngularSpeed", &NavMeshAgentDataContainer::AngularSpeed)
        .Field("AngularSpeedHackTurboValue", &NavMeshAgentDataContainer::AngularSpeedHackTurboValue)
        .Field("StoppingDistance", &NavMeshAgentDataContainer::StoppingDistance)
        .Field("AutoBraking", &NavMeshAgentDataContainer::AutoBraking)
        .Field("Radius", &NavMeshAgentDataContainer::Radius)
        .Field("Height", &NavMeshAgentDataContainer::Height)
        .Field("Priority", &NavMeshAgentDataContainer::Priority)
        .Field("AutoTraverseOffMeshLink", &NavMeshAgentDataContainer::AutoTraverseOffMeshLink)
        .Field("AutoRepath", &NavMeshAgentDataContainer::AutoRepath)
        .Field("AreaMask", &NavMeshAgentDataContainer::AreaMask);
}

void NavMeshAgentDataContainer::ApplyDataToAgent(engine::NavMeshAgent& agent, float moveSpeed,
                                                 float moveAcceleration) const {
    agent.baseOffset = BaseOffset;
    agent.speed = moveSpeed;
    agent.angularSpeed = AngularSpeed;
    agent.acceleration = moveAcceleration;
    agent.stoppingDistance = StoppingDistance;
    agent.autoBraking = AutoBraking;
    agent.radius = Radius;
    agent.height = Height;
    agent.obstacleAvoidanceType = Quality;
    agent.avoidancePriority = Priority;
    // The stand-in agent always crosses its links; the flag has nothing to set there.
    agent.autoRepath = AutoRepath;
    agent.areaMask = AreaMask;
    engine::GameObject* holder = agent.gameObject();
    auto* booster = holder->GetComponent<NavMeshAgentTurboHackUpdater>();
    // In effect a test for non-zero: 0 fails it, 3 passes, and so does -3, because of fabs.
    if (std::fabs(AngularSpeedHackTurboValue) > std::numeric_limits<float>::denorm_min()) {
        // An existing booster is reused, so applying the settings twice does not stack two of
        // them.
        if (booster == nullptr) booster = holder->AddComponent<NavMeshAgentTurboHackUpdater>();
        // Soon enough after AddComponent, since the booster reads the value only in its Update.
        booster->AngularSpeedTurbo = AngularSpeedHackTurboValue;
    } else if (booster != nullptr) {
        // Reached when settings without turbo are applied to an agent that was boosted before.
        engine::Object::Destroy(booster);
    }
}

}  // namespace tolvan
