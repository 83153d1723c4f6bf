/*
 * Hides the bubble, if the behaviour was built to do so, when the level reports a new player
 * action. The constructor subscribes to the current level's event and OnDestroy takes that
 * subscription back, with a flag linking the two.
 */
#include "ui/bubbles/ProductionBubbleBehaviour.h"

#include "core/Game.h"
#include "ui/bubbles/ConstructionBubbleUi.h"
#include "world/scene/LevelController.h"

namespace tolvan {

ProductionBubbleBehaviour::ProductionBubbleBehaviour(bool hideOnClick) : hideOnClick(hideOnClick) {
    if (LevelController* level = Game::LevelController().Get()) {
        level->OnNewPlayerActionStarted.Subscribe(Delegate<>(this, &ProductionBubbleBehaviour::OnNewPlayerAction));
        subscribedToLevel = true;
    }
}

void ProductionBubbleBehaviour::Init(ConstructionBubbleUi* bubble) { ConstructionBubbleBehaviourBase::Init(bubble); }

void ProductionBubbleBehaviour::OnNewPlayerAction() {
    ConstructionBubbleUi* bubble = Bubble();
    if (hideOnClick && bubble != nullptr && bubble->IsShown()) bubble->Hide();
}

void ProductionBubbleBehaviour::OnDestroy() {
    // The delegate built here has to name the same object and method as the constructor's, or the
    // subscription would not be matched.
    if (LevelController* level = Game::LevelController().Get(); level != nullptr && subscribedToLevel)
        level->OnNewPlayerActionStarted.Unsubscribe(Delegate<>(this, &ProductionBubbleBehaviour::OnNewPlayerAction));
    subscribedToLevel = false;
}

}  // namespace tolvan
