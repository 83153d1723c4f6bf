/*
 * Builds the client's visual configuration in two ways. LoadFromContent fills a new object at once
 * with JSON templates and the built-in languages, while the two getters wait until they are asked
 * and then go through the asset manager. What they obtain stays in the object's members, so later
 * calls return the same shared record. RegisterTypes describes the localization records to the
 * type registry; the getters do not call it, so that is left to the caller.
 */
#include "world/VisualDB.h"

#include <string>

#include "core/LocalizationAssets.h"
#include "core/LocalizationData.h"
#include "core/StringPair.h"
#include "engine/app/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/TypeRegistry.h"
#include "world/AssetManager.h"

namespace tolvan {

namespace {

// Both failure paths leave `into` untouched, so the template of a new object stays empty and
// loading goes on with the next one. Absence is logged as a warning, content that is not a JSON
// object as an error.
void LoadTemplate(engine::Template& into, const std::string& name) {
    const std::string asset = "UI/" + name;
    if (!engine::Resources::Exists(asset)) {
        engine::Debug::LogWarningFormat("VisualDB: no template \"{}\" in the content", asset);
        return;
    }
    auto tree = engine::Resources::LoadJson(asset);
    if (!tree || !tree->is_object()) {
        engine::Debug::LogErrorFormat("VisualDB: template \"{}\" is not a JSON object", asset);
        return;
    }
    into = engine::Template(std::move(*tree));
}

}  // namespace

std::shared_ptr<VisualDB> VisualDB::LoadFromContent() {
    auto db = std::make_shared<VisualDB>();
    LoadTemplate(db->LoadingScreen, "LoadingScreen");
    LoadTemplate(db->AccountAlreadyLinkedPopup, "AccountAlreadyLinkedPopup");
    LoadTemplate(db->AccountAlreadyLinkedConfirmation, "AccountAlreadyLinkedConfirmation");
    db->BuiltInLanguages = LocalizationAssets::LoadBuiltInLanguages();
    return db;
}

std::shared_ptr<AudioAssets> VisualDB::AudioAssets() {
    // A null result is not remembered as a failure: the member stays empty and the next call asks
    // again.
    if (!audioAssets) {
        // Inside the class the method hides the type of the same name, hence the full `::tolvan::`
        // qualification.
        audioAssets = AssetManager::Instance().GetByPath<::tolvan::AudioAssets>(
            "audio/audio-general", "Assets/GameDataVisuals/UiPrefabs/AudioAssets.asset", true);
    }
    return audioAssets;
}

std::shared_ptr<const ::tolvan::LocalizationConfiguration> VisualDB::LocalizationConfiguration() {
    if (!localizationConfiguration) {
        localizationConfiguration = AssetManager::Instance().GetByPath<::tolvan::LocalizationConfiguration>(
            LocalizationBundle, "Assets/Localization/LocalizationConfiguration.asset", true);
    }
    return localizationConfiguration;
}

void VisualDB::RegisterTypes() {
    // The static initializer runs once per process, so repeated calls do not register the types
    // again.
    static const bool registered = [] {
        using engine::TypeRegistry;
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
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
