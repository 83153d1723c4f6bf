#pragma once

// The settings of a baking component, stored as numbers in scene data.

#include <cstdint>

namespace tolvan {

enum class MeshBakingMode : int32_t { RuntimeBake = 0, PreBake = 1 };
enum class MeshBakingSelectionMode : int32_t { BakeAllChildren = 0, BakeSelectedGameObjects = 1 };
enum class MeshBakingSourcesTreatment : int32_t { MoveIntoArchive = 0, Disable = 1 };
enum class MeshBakingNavMeshObstaclesTreatment : int32_t { IncludeInBakingOutput = 0, Ignore = 1 };

}  // namespace tolvan
