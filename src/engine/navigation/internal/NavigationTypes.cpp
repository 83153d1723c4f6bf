/*
 * Describes four navigation components to the type registry through chained builder calls, each
 * tying a text name to a member pointer. The names are what templates and scene files refer to, so
 * they form a contract separate from the C++ identifiers. A component's chain starts with its
 * registered name and its Component base, then lists the fields.
 */
#include "engine/navigation/internal/NavigationTypes.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan::engine {

void RegisterNavigationTypes() {
    // The flag lives as long as the program and is set before the first registration, so a call
    // made while registering is still under way returns at once. It is a plain bool, so the first
    // call must have finished before another thread makes one.
    static bool done = false;
    if (done) return;
    done = true;

    // Renaming a C++ member here needs a new member pointer but can leave the string alone;
    // changing the string breaks files that already use it. The two override switches are
    // registered as fields of their own beside the values they go with, so a file can carry a
    // value while its switch is off.
    TypeRegistry::Register<NavMeshSurface>("Engine.NavMeshSurface")
        .Base<Component>()
        .Field("collectObjects", &NavMeshSurface::collectObjects)
        .Field("size", &NavMeshSurface::size)
        .Field("center", &NavMeshSurface::center)
        .Field("layerMask", &NavMeshSurface::layerMask)
        .Field("useGeometry", &NavMeshSurface::useGeometry)
        .Field("defaultArea", &NavMeshSurface::defaultArea)
        .Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("agentHeight", &NavMeshSurface::agentHeight)
        .Field("agentClimb", &NavMeshSurface::agentClimb)
        .Field("agentSlope", &NavMeshSurface::agentSlope)
        .Field("overrideVoxelSize", &NavMeshSurface::overrideVoxelSize)
        .Field("voxelSize", &NavMeshSurface::voxelSize)
        .Field("overrideTileSize", &NavMeshSurface::overrideTileSize)
        .Field("tileSize", &NavMeshSurface::tileSize);
    // A member added to the class stays unknown to the registry until it gets a Field line here.
    TypeRegistry::Register<NavMeshModifier>("Engine.NavMeshModifier")
        .Base<Component>()
        .Field("overrideArea", &NavMeshModifier::overrideArea)
        .Field("area", &NavMeshModifier::area)
        .Field("ignoreFromBuild", &NavMeshModifier::ignoreFromBuild)
        .Field("applyToChildren", &NavMeshModifier::applyToChildren);
    // The velocity is registered like the shape and carving settings, so it too can come from a
    // file.
    TypeRegistry::Register<NavMeshObstacle>("Engine.NavMeshObstacle")
        .Base<Component>()
        .Field("shape", &NavMeshObstacle::shape)
        .Field("center", &NavMeshObstacle::center)
        .Field("size", &NavMeshObstacle::size)
        .Field("radius", &NavMeshObstacle::radius)
        .Field("height", &NavMeshObstacle::height)
        .Field("carving", &NavMeshObstacle::carving)
        .Field("carveOnlyStationary", &NavMeshObstacle::carveOnlyStationary)
        .Field("carvingMoveThreshold", &NavMeshObstacle::carvingMoveThreshold)
        .Field("carvingTimeToStationary", &NavMeshObstacle::carvingTimeToStationary)
        .Field("velocity", &NavMeshObstacle::velocity);
    // Just the tuning members are listed; anything else an agent holds while running does not pass
    // through this registration.
    TypeRegistry::Register<NavMeshAgent>("Engine.NavMeshAgent")
        .Base<Component>()
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("autoRepath", &NavMeshAgent::autoRepath)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("areaMask", &NavMeshAgent::areaMask)
        .Field("obstacleAvoidanceType", &NavMeshAgent::obstacleAvoidanceType)
        .Field("avoidancePriority", &NavMeshAgent::avoidancePriority);
}

}  // namespace tolvan::engine
