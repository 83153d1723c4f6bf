#pragma once

// Queries on the scene's navigation mesh. Created when the scene view spawns.

#include "core/Flag.h"

namespace tolvan {

class NavMeshHelper {
public:
    static constexpr int NAVMESH_LAYERS_AMOUNT = 5;

    NavMeshHelper() = default;

    // Set once per scene when the mesh can be queried.
    Flag navMeshReady;
};

}  // namespace tolvan
