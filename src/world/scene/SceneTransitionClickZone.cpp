/*
 * Turns a reached zone into a travel request: the interaction lock is asked first, then the zone's
 * target picks the house or one of the farms.
 */
#include "world/scene/SceneTransitionClickZone.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/LockManager.h"
#include "world/views/FarmView.h"

namespace tolvan {

void SceneTransitionClickZone::RegisterType() {
    engine::TypeRegistry::Register<SceneTransitionClickZone>("Tolvan.SceneTransitionClickZone")
        .Base<engine::Component>()
        .Field("transitionTarget", &SceneTransitionClickZone::transitionTarget);
}

void SceneTransitionClickZone::OnReached() {
    if (!Game::LockManager().IsInteractionAllowed(gameObject())) return;
    switch (transitionTarget) {
        case SceneTransitionTarget::HomeInterior1: Game::TravelTo(SceneView::HouseSceneGroupId); return;
        case SceneTransitionTarget::Farm: {
            // The cast also fails when the current level is some other kind of view, and the zone
            // then does nothing.
            const auto* farm = dynamic_cast<const FarmView*>(Game::GameLevel().Get());
            if (farm == nullptr) return;
            if (farm->IsMyScene() || farm->IsAnyFarm()) {
                Game::TravelToFarm();
            } else {
                // What remains is a house that is not the player's own, so its owner decides the
                // farm.
                Game::TravelToFriendFarm(farm->OwnerId);
            }
            return;
        }
    }
}

}  // namespace tolvan
