/*
 * Turns a click on the object into `OnTap`, which checks the interaction lock and the scene before
 * it looks through the running events. The first event with a usable tutorial id decides which
 * popup `ContextTutorialManager` shows. No state is kept here, so a later tap searches the events
 * anew.
 */
#include "tutorial/OpenCurrentEventContextTutorialPopup.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/Events.h"
#include "economy/RunningEvent.h"
#include "economy/records/EventDesc.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/ContextTutorialManager.h"
#include "ui/kernel/LockManager.h"
#include "world/views/SceneView.h"

namespace tolvan {

void OpenCurrentEventContextTutorialPopup::RegisterType() {
    // The static's initialiser runs once, so calling this again does not register the type twice.
    static const bool registered = [] {
        engine::TypeRegistry::Register<OpenCurrentEventContextTutorialPopup>(
            "Tolvan.OpenCurrentEventContextTutorialPopup");
        return true;
    }();
    (void)registered;
}

void OpenCurrentEventContextTutorialPopup::OnPointerClick(engine::PointerEventData&) { OnTap(); }

bool OpenCurrentEventContextTutorialPopup::OnTap() {
    if (!Game::LockManager().IsInteractionAllowed(this, 0)) return false;
    // Before any scene is loaded the pointer is null, and the tap is refused just as on a farm
    // that is not the player's.
    const SceneView* scene = Game::GameLevel().Get();
    if (scene == nullptr || !scene->IsMyScene()) return false;
    for (const auto& event : Game::Events().RunningEvents) {
        const auto desc = event != nullptr ? event->EventDesc() : nullptr;
        // An id of zero or below counts as no tutorial. With running events whose ids are 0, 12
        // and 15, the first is skipped, 12 is shown and 15 is never reached.
        if (desc == nullptr || desc->tutorialDataEventStartDescId <= 0) continue;
        ContextTutorialManager::ShowContextTutorialPopup(desc->tutorialDataEventStartDescId);
        // Posted only after a popup was asked for, so a refused tap or one that finds no tutorial
        // does not count as an interaction.
        Game::EventBus().Post<TolvanEvent::GameObjectInteracted>(engine::Handle<engine::GameObject>(gameObject()));
        return true;
    }
    return false;
}

}  // namespace tolvan
