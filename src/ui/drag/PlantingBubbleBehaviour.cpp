/*
 * Hides its bubble when a player action or a drag starts, and places it anew on enable and on
 * every update. One keyed delegate serves both events, and OnDestroy passes that same delegate to
 * remove it from the sources remembered in the two handles.
 */
#include "ui/drag/PlantingBubbleBehaviour.h"

#include "core/Game.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/drag/DragAndDropHandler.h"
#include "world/scene/LevelController.h"

namespace tolvan {

PlantingBubbleBehaviour::PlantingBubbleBehaviour()
    : hideOnAction(Delegate<>::WithKey(Delegate<>::NewKey(), [this] { HideBubble(); })) {
    // Either source may be absent at construction; its handle then stays empty and the behaviour
    // does not subscribe to it later.
    if (LevelController* level = Game::LevelController().Get()) {
        level->OnNewPlayerActionStarted.Subscribe(hideOnAction);
        subscribedLevel = level;
    }
    if (DragAndDropHandler* drag = DragAndDropHandler::Current()) {
        drag->OnDragStart.Subscribe(hideOnAction);
        subscribedDrag = drag;
    }
}

PlantingBubbleBehaviour::~PlantingBubbleBehaviour() { OnDestroy(); }

void PlantingBubbleBehaviour::ExternalOnEnable() {
    BubbleBehaviourBase::ExternalOnEnable();
    // The flag keeps repeated enabling from adding a second destroy callback to the bubble.
    if (BubbleUi* bubble = Bubble(); bubble != nullptr && !subscribedToDestroy) {
        // The bubble outlives no subscription of its behaviour: its end unsubscribes.
        bubble->OnDestroyEvent.push_back([this] { OnDestroy(); });
        subscribedToDestroy = true;
    }
    PlaceAtRoot(objectHeight);
}

void PlantingBubbleBehaviour::ExternalUpdate() {
    BubbleBehaviourBase::ExternalUpdate();
    PlaceAtRoot(objectHeight);
}

void PlantingBubbleBehaviour::HideBubble() {
    BubbleUi* bubble = Bubble();
    if (bubble != nullptr && bubble->IsShown()) bubble->Hide();
}

// Reached from the bubble's end and from the destructor; with the handles cleared, a second run
// does nothing.
void PlantingBubbleBehaviour::OnDestroy() {
    if (LevelController* level = subscribedLevel.Get()) level->OnNewPlayerActionStarted.Unsubscribe(hideOnAction);
    if (DragAndDropHandler* drag = subscribedDrag.Get()) drag->OnDragStart.Unsubscribe(hideOnAction);
    subscribedLevel = nullptr;
    subscribedDrag = nullptr;
}

}  // namespace tolvan
