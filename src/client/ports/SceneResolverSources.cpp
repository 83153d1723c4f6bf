/*
 * Supplies names for text placeholders from the own farmer and the current scene, read on each
 * call. No value means the source is absent, which differs from an empty name.
 */
#include "client/ports/SceneResolverSources.h"

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "world/views/FarmView.h"
#include "world/views/SceneView.h"

namespace tolvan {

std::optional<std::string> SceneResolverSources::PlayerName() const {
    if (const FarmerView* me = Game::Me().Get()) return me->PlayerName;
    return std::nullopt;
}

std::optional<std::string> SceneResolverSources::CurrentLocationKey() const {
    const SceneView* scene = Game::GameLevel().Get();
    // The scene may be there without its group record, so both are checked before the key is read.
    if (scene == nullptr || !scene->SceneGroupDesc_) return std::nullopt;
    return scene->SceneGroupDesc_->locaName;
}

// Off farms the own name stands in.
std::optional<std::string> SceneResolverSources::FarmOwnerName() const {
    // The cast gives null both without a scene and in a scene that is not a farm.
    const auto* farm = dynamic_cast<const FarmView*>(Game::GameLevel().Get());
    if (farm == nullptr) return std::nullopt;
    return farm->OwnerName();
}

}  // namespace tolvan
