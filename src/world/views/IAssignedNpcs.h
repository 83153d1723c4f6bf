#pragma once

// The way from a building to the NPCs that live and work at buildings of its desc: it
// spawned after the scene's sync, its producing state changed, its move started, or a
// predicted placement of it is done. The NPC feature installs it at registration; a client
// without NPCs leaves it empty and the buildings tell nobody.

#include <cstdint>

#include "core/Port.h"

namespace tolvan {

class SpawnableObjectView;
enum class BuildingPlacementDoneEvent : int32_t;

class IAssignedNpcs : public Port<IAssignedNpcs> {
public:
    static constexpr const char* PortName = "IAssignedNpcs";

    virtual ~IAssignedNpcs() = default;

    virtual void HomeSpawned(SpawnableObjectView& home) = 0;
    virtual void ProductionStateChanged(SpawnableObjectView& building, bool isNowActive) = 0;
    virtual void MovementStarted(SpawnableObjectView& building) = 0;
    virtual void PlacementDone(SpawnableObjectView& building, BuildingPlacementDoneEvent placementEvent) = 0;
};

}  // namespace tolvan
