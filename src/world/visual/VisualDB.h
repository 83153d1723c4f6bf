#pragma once

// The client-side visual configuration handed to the front end at start-up: a few settings
// kept on the database itself, and the large records (templates, sprites, snapshot set-ups,
// sounds, languages) read from their bundles on first use and kept.

#include <memory>
#include <string>
#include <vector>

#include "core/loca/LocalizationConfiguration.h"
#include "core/loca/LocalizationDataList.h"
#include "engine/assets/AssetRef.h"
#include "engine/scene/Template.h"
#include "world/visual/AudioAssets.h"
#include "world/visual/FxPrefabs.h"
#include "world/visual/SnapshotGlobalConfig.h"
#include "world/visual/UiColorDefinitions.h"
#include "world/visual/UiIconSnapshotSetups.h"
#include "world/visual/UiPrefabsGeneral.h"
#include "world/visual/UiSpritesMisc.h"
#include "world/visual/VisualRecords.h"

namespace tolvan {

class VisualDB {
public:
    virtual ~VisualDB() = default;

    // The configuration the app ships with: the settings from "Config/VisualDB" in the
    // content folder (defaults where it is missing) and each window template from
    // "UI/<field name>". A template that is missing or unreadable stays empty (logged), and
    // whoever needs it reports that when it is used.
    static std::shared_ptr<VisualDB> LoadFromContent();

    // Settings.
    ::tolvan::UiColorDefinitions UiColorDefinitions;
    // The avatars' colour table; its reader loads it.
    engine::AssetRef SkinColorInfo;
    ::tolvan::BuildingPlacementConfig BuildingPlacementConfig;
    // The fishing rod's curves and durations; the fishing minigame loads them.
    engine::AssetRef FishingRodSettings;
    LevelScreen AdventureScreen;
    LevelScreen HomeInteriorScreen;
    LevelScreen FarmScreen;
    AnimatorControllerLinks AnimatorControllers;
    // The scene that plays as the start cinematic of a new player; empty when none.
    std::string StartCinematicSceneName;
    float WorldResourceDropScaler = 1.0f;
    // The localization data shipped in the app.
    std::vector<LocalizationDataList> BuiltInLanguages;
    // Press-and-hold time after which a tooltip opens.
    int TooltipDelayMillis = 100;

    static constexpr const char* UiPrefabsBundle = "visualdb/visualdb-uiprefabs-general";
    static constexpr const char* AnimationClipsBundle = "visualdb/visualdb-animationclips";
    static constexpr const char* LocalizationBundle = "visualdb/visualdb-localization";
    static constexpr const char* LicenseDataBundle = "visualdb/visualdb-licensedata";

    // Records read on first use and kept for the run; none (logged by the asset manager)
    // while the bundle or the asset is missing, and asked again next time.
    std::shared_ptr<::tolvan::UiPrefabsGeneral> UiPrefabsGeneral();
    std::shared_ptr<const ::tolvan::FxPrefabs> FxPrefabs();
    std::shared_ptr<const UiSpritesMisc> MiscSprites();
    std::shared_ptr<const ::tolvan::UiIconSnapshotSetups> UiIconSnapshotSetups();
    std::shared_ptr<const MaterialLinks> Materials();
    std::shared_ptr<const SnapshotGlobalConfig> CustomizationSnapshotConfig();
    std::shared_ptr<const ::tolvan::AnimationClips> AnimationClips();
    std::shared_ptr<::tolvan::AudioAssets> AudioAssets();
    std::shared_ptr<const ::tolvan::LocalizationConfiguration> LocalizationConfiguration();
    std::shared_ptr<const ::tolvan::LicenseData> LicenseData();
    // The fence segments and their grid size; fence placement does nothing without it.
    std::shared_ptr<const ::tolvan::DynamicFenceConfig> DynamicFenceConfig();

    // The customization snapshot set-up of a part category (first entry that matches);
    // none when there is no such entry or no configuration.
    const ComponentTemplate* GetSnapshotSetupByCategory(const std::string& category, bool needAnchor);

    // Registers the settings and the records read through the asset manager with the type
    // registry.
    static void RegisterTypes();

    // General UI templates (miscellaneous elements).
    engine::Template LoadingScreen;

    // Popup templates.
    engine::Template AccountAlreadyLinkedPopup;
    engine::Template AccountAlreadyLinkedConfirmation;

private:
    std::shared_ptr<::tolvan::UiPrefabsGeneral> uiPrefabsGeneral;
    std::shared_ptr<const ::tolvan::FxPrefabs> fxPrefabs;
    std::shared_ptr<const UiSpritesMisc> miscSprites;
    std::shared_ptr<const ::tolvan::UiIconSnapshotSetups> uiIconSnapshotSetups;
    std::shared_ptr<const MaterialLinks> materials;
    std::shared_ptr<const SnapshotGlobalConfig> customizationSnapshotConfig;
    std::shared_ptr<const ::tolvan::AnimationClips> animationClips;
    std::shared_ptr<::tolvan::AudioAssets> audioAssets;
    std::shared_ptr<const ::tolvan::LocalizationConfiguration> localizationConfiguration;
    std::shared_ptr<const ::tolvan::LicenseData> licenseData;
    std::shared_ptr<const ::tolvan::DynamicFenceConfig> dynamicFenceConfig;
};

}  // namespace tolvan
