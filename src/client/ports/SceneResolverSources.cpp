#include "client/ports/SceneResolverSources.h"

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "world/views/SceneView.h"

namespace tolvan {

std::optional<std::string> SceneResolverSources::PlayerName() const {
    if (const FarmerView* me = Game::Me().Get()) return me->PlayerName;
    return std::nullopt;
}

std::optional<std::string> SceneResolverSources::CurrentLocationKey() const {
    const SceneView* scene = Game::GameLevel().Get();
    if (scene == nullptr || !scene->SceneGroupDesc_) return std::nullopt;
    return scene->SceneGroupDesc_->locaName;
}

// The owner of a farm shown joins with the farm's scene view; until then the own name stands
// in, as it does off farms.
std::optional<std::string> SceneResolverSources::FarmOwnerName() const { return std::nullopt; }

}  // namespace tolvan
