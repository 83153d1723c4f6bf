/*
 * Ties the game object's entry in the world registry to the component's lifetime, through Awake
 * and OnDestroy. Both pass worldIdentifier as it stands at that moment, so changing it in between
 * would leave the first entry without a matching removal.
 */
#include "tutorial/WorldObjectIdentifier.h"

#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/TutorialManager.h"

namespace tolvan {

void WorldObjectIdentifier::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<WorldObjectIdentifier>("Tolvan.WorldObjectIdentifier")
            .Field("worldIdentifier", &WorldObjectIdentifier::worldIdentifier);
        return true;
    }();
    (void)registered;
}

void WorldObjectIdentifier::Awake() {
    Game::TutorialManager().WorldRegistry.RegisterIdentifier(worldIdentifier, *gameObject());
}

void WorldObjectIdentifier::OnDestroy() {
    Game::TutorialManager().WorldRegistry.UnregisterIdentifier(worldIdentifier, *gameObject());
}

}  // namespace tolvan
