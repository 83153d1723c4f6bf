/*
 * Registers the small visual records, each under its "Tolvan." name, with a reader per field. Some
 * are read as parts of the VisualDB settings, others as assets of their own through VisualDB's
 * accessors; VisualDB::RegisterTypes calls this before either happens.
 */
#include "engine/scene/TypeBuilder.h"
#include "world/visual/VisualRecords.h"

#include "world/visual/VisualRecordFields.h"

namespace tolvan {

// The local static makes repeated calls harmless: the registrations run on the first one only.
void RegisterVisualRecords() {
    static const bool registered = [] {
        // Asset fields keep just the reference; reading the record does not load the materials.
        VisualRecordFields<MaterialLinks>("Tolvan.MaterialLinks")
            .Asset("DebugMaterialTransparentCheckerboard", &MaterialLinks::DebugMaterialTransparentCheckerboard)
            .Asset("GridMaterial", &MaterialLinks::GridMaterial)
            .Asset("GridMaterialForBackground", &MaterialLinks::GridMaterialForBackground);
        VisualRecordFields<AnimationClips>("Tolvan.AnimationClips")
            .Asset("DefaultNpcDialogueAnimNoTool", &AnimationClips::DefaultNpcDialogueAnimNoTool)
            .Asset("DefaultNpcDialogueAnimWithTool", &AnimationClips::DefaultNpcDialogueAnimWithTool);
        VisualRecordFields<AnimatorControllerLinks>("Tolvan.AnimatorControllerLinks")
            .Asset("FishingMiniGameControllerPlayer", &AnimatorControllerLinks::FishingMiniGameControllerPlayer)
            .Asset("FishingMiniGameControllerOtherPlayer",
                   &AnimatorControllerLinks::FishingMiniGameControllerOtherPlayer)
            .Asset("CreatureController", &AnimatorControllerLinks::CreatureController);
        VisualRecordFields<LicenseData>("Tolvan.LicenseData")
            .Value("LicenseNoticeText", &LicenseData::LicenseNoticeText);
        VisualRecordFields<BuildingPlacementConfig>("Tolvan.BuildingPlacementConfig")
            .Value("DragScreenThreshold", &BuildingPlacementConfig::DragScreenThreshold)
            .Value("CameraPanSpeed", &BuildingPlacementConfig::CameraPanSpeed);
        // The two fields are read differently: the camera rig becomes a template through
        // TemplateAsset::ReadField, while the parameters stay a reference.
        VisualRecordFields<LevelScreen>("Tolvan.LevelScreen")
            .Object("CameraBundleLinker", &LevelScreen::CameraBundleLinker)
            .Asset("CameraParameters", &LevelScreen::CameraParameters);
        // Registered directly because VisualRecordFields has no call for a list of templates; the
        // two lambdas pass such lists to TemplateAsset::ReadList. The grid size is 0 until it is
        // read.
        engine::TypeRegistry::Register<DynamicFenceConfig>("Tolvan.DynamicFenceConfig")
            .Field("DynamicFenceGridSize", &DynamicFenceConfig::DynamicFenceGridSize)
            .FieldWith("DynamicFenceSouthEastPrefabs",
                       [](DynamicFenceConfig& config, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadList(config.DynamicFenceSouthEastPrefabs, json, context);
                       })
            .FieldWith("DynamicFenceNorthWestPrefabs",
                       [](DynamicFenceConfig& config, const nlohmann::json& json, engine::ReadContext& context) {
                           // Must name the north-west list: both lists have the same type, so a
                           // mix-up with the south-east one would compile.
                           TemplateAsset::ReadList(config.DynamicFenceNorthWestPrefabs, json, context);
                       });
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
