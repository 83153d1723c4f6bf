/*
 * Supplies localization with callbacks that look up the front end and asset manager on each call
 * instead of keeping pointers to them. Language queries give null while there is no front end.
 */
#include "client/WorldSources.h"

#include <memory>

#include "core/loca/Loca.h"
#include "world/assets/AssetManager.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void InstallWorldSources() {
    // Starting from the defaults keeps every source that is not replaced below.
    LocaSources loca = LocaSources::Default();
    loca.BuiltInLanguages = []() -> std::shared_ptr<const LocaSources::LanguageSet> {
        FrontEnd* frontEnd = FrontEnd::Instance();
        if (frontEnd == nullptr) return nullptr;
        return std::make_shared<const LocaSources::LanguageSet>(frontEnd->VisualDB().BuiltInLanguages);
    };
    loca.LocalizationConfiguration = []() -> std::shared_ptr<const LocalizationConfiguration> {
        FrontEnd* frontEnd = FrontEnd::Instance();
        if (frontEnd == nullptr) return nullptr;
        // Until the content server delivers the localization bundle, the app package's
        // languages are the whole set.
        if (AssetManager::Instance().FindBundle(VisualDB::LocalizationBundle) == nullptr) {
            auto packaged = std::make_shared<LocalizationConfiguration>();
            packaged->Languages = frontEnd->VisualDB().BuiltInLanguages;
            return packaged;
        }
        return frontEnd->VisualDB().LocalizationConfiguration();
    };
    // The stage arrives as a plain int, so its numbers must match the AssetStage values.
    loca.IsStageLoaded = [](int stage) {
        return AssetManager::Instance().IsStageLoaded(static_cast<AssetStage>(stage));
    };
    Loca::SetSources(std::move(loca));
}

}  // namespace tolvan
