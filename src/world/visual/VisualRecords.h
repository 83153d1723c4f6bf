#pragma once

// The visual database's small records: shared materials, animation clips and controllers,
// licence notices, building placement settings, the camera set-up per kind of scene and
// the dynamic fences. Materials, meshes, clips, controllers and camera parameters stay
// references for whoever loads them.

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/scene/Template.h"

namespace tolvan {

struct MaterialLinks {
    engine::AssetRef DebugMaterialTransparentCheckerboard;
    engine::AssetRef GridMaterial;
    engine::AssetRef GridMaterialForBackground;
};

struct AnimationClips {
    engine::AssetRef DefaultNpcDialogueAnimNoTool;
    engine::AssetRef DefaultNpcDialogueAnimWithTool;
};

struct AnimatorControllerLinks {
    engine::AssetRef FishingMiniGameControllerPlayer;
    engine::AssetRef FishingMiniGameControllerOtherPlayer;
    engine::AssetRef CreatureController;
};

struct LicenseData {
    std::string LicenseNoticeText;
};

struct BuildingPlacementConfig {
    float DragScreenThreshold = 0.1f;
    float CameraPanSpeed = 5.0f;
};

struct LevelScreen {
    // The camera rig; its linker component names the main and the UI camera.
    engine::Template CameraBundleLinker;
    engine::AssetRef CameraParameters;
};

struct DynamicFenceConfig {
    int DynamicFenceGridSize = 0;
    std::vector<engine::Template> DynamicFenceSouthEastPrefabs;
    std::vector<engine::Template> DynamicFenceNorthWestPrefabs;
};

// Registers the records above with the type registry.
void RegisterVisualRecords();

}  // namespace tolvan
