#pragma once

// The navigation-agent settings of an AI-driven NPC. Speed and acceleration are not kept
// here: they come from the NPC's AI options when the settings are applied.

#include <string>

#include "engine/navigation/NavMeshAgent.h"

namespace tolvan {

class NavMeshAgentDataContainer {
public:
    static void RegisterType();

    float BaseOffset = 0.0f;
    std::string speed = "Set in behaviour now";
    float AngularSpeed = 120.0f;
    float AngularSpeedHackTurboValue = 0.0f;
    std::string acceleration = "Set in behaviour now";
    float StoppingDistance = 0.1f;
    bool AutoBraking = true;
    float Radius = 0.5f;
    float Height = 2.0f;
    engine::ObstacleAvoidanceType Quality = engine::ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    int Priority = 50;
    bool AutoTraverseOffMeshLink = true;
    bool AutoRepath = true;
    int AreaMask = 0;

    // Every setting in declaration order, then the turn booster: added (or updated) when the
    // turbo value is above the smallest positive float, removed otherwise.
    void ApplyDataToAgent(engine::NavMeshAgent& agent, float moveSpeed, float moveAcceleration) const;
};

}  // namespace tolvan
