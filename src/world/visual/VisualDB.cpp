/*
 * Fills a VisualDB in two stages. LoadFromContent reads the settings, the window templates and the
 * built-in languages at once from the content; the large records stay null until their accessor is
 * called, when LoadOnce fetches them from a bundle through the asset manager and stores them in
 * the database. Both paths call RegisterTypes first, because the JSON is read through the fields
 * registered there.
 */
#include "world/visual/VisualDB.h"

#include <string>

#include "core/loca/LocalizationAssets.h"
#include "core/loca/LocalizationData.h"
#include "core/loca/StringPair.h"
#include "engine/app/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/AssetManager.h"
#include "world/visual/MaterialAsset.h"
#include "world/visual/MeshAsset.h"
#include "world/visual/VisualRecordFields.h"

namespace tolvan {

namespace {

constexpr const char* SettingsAsset = "Config/VisualDB";

// On each failure the function returns before touching the target, so a template in a new database
// stays empty and the remaining ones still load.
void LoadTemplate(engine::Template& into, const std::string& name) {
    // "LoadingScreen" becomes "UI/LoadingScreen".
    const std::string asset = "UI/" + name;
    if (!engine::Resources::Exists(asset)) {
        engine::Debug::LogWarningFormat("VisualDB: no template \"{}\" in the content", asset);
        return;
    }
    auto tree = engine::Resources::LoadJson(asset);
    // The first test covers a load that gave nothing and must come before the dereference; the
    // second turns away valid JSON of another shape, such as an array.
    if (!tree || !tree->is_object()) {
        engine::Debug::LogErrorFormat("VisualDB: template \"{}\" is not a JSON object", asset);
        return;
    }
    into = engine::Template(std::move(*tree));
}

// A missing settings asset is accepted silently, unlike a missing template: the member defaults
// then stand, for example TooltipDelayMillis 100 and WorldResourceDropScaler 1.
void LoadSettings(VisualDB& db) {
    if (!engine::Resources::Exists(SettingsAsset)) return;
    auto settings = engine::Resources::LoadJson(SettingsAsset);
    if (!settings || !settings->is_object()) {
        engine::Debug::LogErrorFormat("VisualDB: \"{}\" is not a JSON object", SettingsAsset);
        return;
    }
    engine::ReadContext context;
    // Names the asset in messages about fields that cannot be read.
    context.where = SettingsAsset;
    engine::TypeRegistry::Of<VisualDB>().ReadFields(&db, *settings, context);
}

// Kept while alive; read (with its duration logged) when not.
template <typename R, typename Held>
std::shared_ptr<Held> LoadOnce(std::shared_ptr<Held>& held, const char* bundle, const char* path) {
    // The reference is to the database's own member, so the result is stored there. A failed load
    // leaves it null, and the next call tries again. R is the plain record type to read, while
    // Held may be its const form.
    if (!held) {
        VisualDB::RegisterTypes();
        held = AssetManager::Instance().GetByPath<R>(bundle, path, true);
    }
    return held;
}

}  // namespace

std::shared_ptr<VisualDB> VisualDB::LoadFromContent() {
    // ReadFields in LoadSettings works from the fields registered for VisualDB, so registration
    // comes first.
    RegisterTypes();
    auto db = std::make_shared<VisualDB>();
    LoadSettings(*db);
    LoadTemplate(db->LoadingScreen, "LoadingScreen");
    LoadTemplate(db->AccountAlreadyLinkedPopup, "AccountAlreadyLinkedPopup");
    LoadTemplate(db->AccountAlreadyLinkedConfirmation, "AccountAlreadyLinkedConfirmation");
    db->BuiltInLanguages = LocalizationAssets::LoadBuiltInLanguages();
    return db;
}

std::shared_ptr<::tolvan::UiPrefabsGeneral> VisualDB::UiPrefabsGeneral() {
    // Taken before the load, so that the dictionary is built only on the call that brings the
    // record in. If the first call fails and the second succeeds, loaded is false both times, but
    // only the second finds a record and builds; a third sees loaded as true and skips it.
    const bool loaded = uiPrefabsGeneral != nullptr;
    LoadOnce<::tolvan::UiPrefabsGeneral>(uiPrefabsGeneral, UiPrefabsBundle,
                                         "Assets/GameDataVisuals/UiPrefabs/UiPrefabsGeneral.asset");
    if (!loaded && uiPrefabsGeneral) uiPrefabsGeneral->InitializePrefabDictionary();
    return uiPrefabsGeneral;
}

std::shared_ptr<const ::tolvan::FxPrefabs> VisualDB::FxPrefabs() {
    return LoadOnce<::tolvan::FxPrefabs>(fxPrefabs, UiPrefabsBundle,
                                         "Assets/GameDataVisuals/UiPrefabs/FxPrefabs.asset");
}

std::shared_ptr<const UiSpritesMisc> VisualDB::MiscSprites() {
    return LoadOnce<UiSpritesMisc>(miscSprites, UiPrefabsBundle,
                                   "Assets/GameDataVisuals/UiPrefabs/UiSpritesMisc.asset");
}

std::shared_ptr<const ::tolvan::UiIconSnapshotSetups> VisualDB::UiIconSnapshotSetups() {
    return LoadOnce<::tolvan::UiIconSnapshotSetups>(uiIconSnapshotSetups, UiPrefabsBundle,
                                                    "Assets/GameDataVisuals/UiPrefabs/UiIconSnapshotSetups.asset");
}

std::shared_ptr<const MaterialLinks> VisualDB::Materials() {
    return LoadOnce<MaterialLinks>(materials, UiPrefabsBundle, "Assets/GameDataVisuals/UiPrefabs/MaterialLinks.asset");
}

std::shared_ptr<const SnapshotGlobalConfig> VisualDB::CustomizationSnapshotConfig() {
    return LoadOnce<SnapshotGlobalConfig>(customizationSnapshotConfig, UiPrefabsBundle,
                                          "Assets/GameDataVisuals/UiPrefabs/SnapshotGlobalConfig.asset");
}

std::shared_ptr<const ::tolvan::AnimationClips> VisualDB::AnimationClips() {
    // The clips have a bundle of their own, although the asset path lies in the same folder as the
    // UI records.
    return LoadOnce<::tolvan::AnimationClips>(animationClips, AnimationClipsBundle,
                                              "Assets/GameDataVisuals/UiPrefabs/AnimationClips.asset");
}

// Handed out non-const, as UiPrefabsGeneral is. Inside the class's scope AudioAssets names this
// method, which is why the body spells the type with ::tolvan::.
std::shared_ptr<AudioAssets> VisualDB::AudioAssets() {
    return LoadOnce<::tolvan::AudioAssets>(audioAssets, "audio/audio-general",
                                           "Assets/GameDataVisuals/UiPrefabs/AudioAssets.asset");
}

std::shared_ptr<const ::tolvan::LocalizationConfiguration> VisualDB::LocalizationConfiguration() {
    return LoadOnce<::tolvan::LocalizationConfiguration>(localizationConfiguration, LocalizationBundle,
                                                         "Assets/Localization/LocalizationConfiguration.asset");
}

std::shared_ptr<const ::tolvan::LicenseData> VisualDB::LicenseData() {
    return LoadOnce<::tolvan::LicenseData>(licenseData, LicenseDataBundle,
                                           "Assets/GameDataVisuals/UiPrefabs/LicenseData.asset");
}

std::shared_ptr<const ::tolvan::DynamicFenceConfig> VisualDB::DynamicFenceConfig() {
    return LoadOnce<::tolvan::DynamicFenceConfig>(dynamicFenceConfig, UiPrefabsBundle,
                                                  "Assets/GameDataVisuals/UiPrefabs/DynamicFenceConfig.asset");
}

// The returned pointer carries no ownership. The local config is released on return, while
// customizationSnapshotConfig keeps the record alive in the database.
const ComponentTemplate* VisualDB::GetSnapshotSetupByCategory(const std::string& category, bool needAnchor) {
    const auto config = CustomizationSnapshotConfig();
    return config ? config->FindSetup(category, needAnchor) : nullptr;
}

void VisualDB::RegisterTypes() {
    // LoadOnce comes through here for each record it has to fetch, so the registration is held in
    // a local static and done once.
    static const bool registered = [] {
        using engine::TypeRegistry;
        // The registered names are matched as spelled: "value" is lower case, unlike its
        // neighbours.
        TypeRegistry::Register<StringPair>("Tolvan.StringPair")
            .Field("Key", &StringPair::Key)
            .Field("value", &StringPair::value)
            .Field("ShouldLocalize", &StringPair::ShouldLocalize);
        TypeRegistry::Register<LocalizationData>("Tolvan.LocalizationData").Field("Data", &LocalizationData::Data);
        TypeRegistry::Register<LocalizationDataList>("Tolvan.LocalizationDataList")
            .Field("LanguageCode", &LocalizationDataList::LanguageCode)
            .Field("Data", &LocalizationDataList::Data);
        TypeRegistry::Register<::tolvan::LocalizationConfiguration>("Tolvan.LocalizationConfiguration")
            .Field("Languages", &::tolvan::LocalizationConfiguration::Languages);
        ::tolvan::AudioAssets::RegisterType();
        TemplateAsset::RegisterType();
        ::tolvan::UiPrefabsGeneral::RegisterType();
        ::tolvan::FxPrefabs::RegisterType();
        UiSpritesMisc::RegisterType();
        ::tolvan::UiIconSnapshotSetups::RegisterType();
        SnapshotGlobalConfig::RegisterType();
        ::tolvan::UiColorDefinitions::RegisterType();
        // Covers the value types used by the VisualDB fields below, such as LevelScreen and
        // BuildingPlacementConfig, as well as records with an asset of their own.
        RegisterVisualRecords();
        MaterialAsset::RegisterType();
        MeshAsset::RegisterType();
        // Only what comes from the settings asset is listed. The window templates and
        // BuiltInLanguages are filled separately by LoadFromContent, and the lazily loaded records
        // by their accessors.
        VisualRecordFields<VisualDB>("Tolvan.VisualDB")
            .Value("UiColorDefinitions", &VisualDB::UiColorDefinitions)
            .Asset("SkinColorInfo", &VisualDB::SkinColorInfo)
            .Value("BuildingPlacementConfig", &VisualDB::BuildingPlacementConfig)
            .Asset("FishingRodSettings", &VisualDB::FishingRodSettings)
            .Value("AdventureScreen", &VisualDB::AdventureScreen)
            .Value("HomeInteriorScreen", &VisualDB::HomeInteriorScreen)
            .Value("FarmScreen", &VisualDB::FarmScreen)
            .Value("AnimatorControllers", &VisualDB::AnimatorControllers)
            .Value("StartCinematicSceneName", &VisualDB::StartCinematicSceneName)
            .Value("WorldResourceDropScaler", &VisualDB::WorldResourceDropScaler)
            .Value("TooltipDelayMillis", &VisualDB::TooltipDelayMillis);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
