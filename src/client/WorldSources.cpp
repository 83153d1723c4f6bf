#include "client/WorldSources.h"

#include <memory>
#include <optional>
#include <string>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/GlobalResolverData.h"
#include "core/Loca.h"
#include "world/assets/AssetManager.h"
#include "world/views/FrontEnd.h"
#include "world/views/SceneView.h"

namespace tolvan {

void InstallWorldSources() {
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
    loca.IsStageLoaded = [](int stage) {
        return AssetManager::Instance().IsStageLoaded(static_cast<AssetStage>(stage));
    };
    Loca::SetSources(std::move(loca));

    GlobalResolverSources resolver;
    resolver.PlayerName = []() -> std::optional<std::string> {
        if (const FarmerView* me = Game::Me().Get()) return me->PlayerName;
        return std::nullopt;
    };
    resolver.CurrentLocationKey = []() -> std::optional<std::string> {
        const SceneView* scene = Game::GameLevel().Get();
        if (scene == nullptr || !scene->SceneGroupDesc_) return std::nullopt;
        return scene->SceneGroupDesc_->locaName;
    };
    // The owner of a farm shown joins with the farm's scene view; until then the own name
    // stands in, as it does off farms.
    resolver.FarmOwnerName = []() -> std::optional<std::string> { return std::nullopt; };
    GlobalResolverData::SetSources(std::move(resolver));
}

}  // namespace tolvan
