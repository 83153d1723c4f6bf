#pragma once

// The effect a building plays when it comes forth from the player's own request: smoke for
// decorations and plots, the construction site's removal effect for a finished or instant
// building, a rainbow for a repair or an upgrade. Effects are visual database templates that
// destroy themselves after 5 s.

#include "buildings/BuildingRequestLog.h"
#include "buildings/records/BuildingDesc.h"

namespace tolvan {

class BuildingView;

enum class BuildingSpawnEffectType : int32_t { Rainbow = 0, SmokeExplosion = 1 };

class BuildingSpawnEffect {
public:
    static constexpr float EffectSeconds = 5.0f;

    static void PlaySpawnEffect(BuildingView& view, BuildingRequestType reason);
    static void PlayFinalBuildingSpawnEffect(BuildingView& view, BuildingSpawnEffectType type);

    // The effect's yaw in degrees and its size class (0 small, 1 medium, 2 big) for a
    // footprint (none: no variant) and the desc's settings.
    static float EffectYaw(SpawnEffectRotation rotation, const engine::Vector2Int* footprint);
    static int EffectSizeClass(SpawnEffectSize size, BuildingSpawnEffectType type, int largestSide);
};

}  // namespace tolvan
