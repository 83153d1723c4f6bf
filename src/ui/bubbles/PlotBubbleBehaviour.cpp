/*
 * Hides a plot's bubble when the player starts a new action or when another plot's bubble is
 * announced on the event bus. Both subscriptions are made in the constructor and undone in
 * OnDestroy.
 */
#include "ui/bubbles/PlotBubbleBehaviour.h"

#include "core/events/EventBus.h"
#include "core/events/EventPayload.h"
#include "core/Game.h"
#include "ui/bubbles/ConstructionBubbleUi.h"
#include "world/scene/LevelController.h"

namespace tolvan {

PlotBubbleBehaviour::PlotBubbleBehaviour(bool hideOnClick) : hideOnClick(hideOnClick) {
    if (LevelController* level = Game::LevelController().Get()) {
        level->OnNewPlayerActionStarted.Subscribe(Delegate<>(this, &PlotBubbleBehaviour::OnNewPlayerAction));
        // Remembered because the level controller may be absent here; OnDestroy then has nothing
        // to undo on it.
        subscribedToLevel = true;
    }
    Game::EventBus().Subscribe(TolvanEvent::PlotBubbleShow, EventHandler(this, &PlotBubbleBehaviour::OnPlotBubbleShow));
}

void PlotBubbleBehaviour::Init(ConstructionBubbleUi* bubble) {
    ConstructionBubbleBehaviourBase::Init(bubble);
    // Set after the base Init, so zero holds whatever the base class does with the height.
    objectHeight = 0.0f;
}

void PlotBubbleBehaviour::OnNewPlayerAction() {
    ConstructionBubbleUi* bubble = Bubble();
    if (hideOnClick && bubble != nullptr && bubble->IsShown()) bubble->Hide();
}

void PlotBubbleBehaviour::OnPlotBubbleShow(const EventPayload& data) {
    ConstructionBubbleUi* bubble = Bubble();
    if (bubble == nullptr) return;
    const auto* shown = data.Is<ConstructionBubbleUi*>() ? data.As<ConstructionBubbleUi*>() : nullptr;
    // The announced bubble stays up and the others hide. A payload that carries no bubble hides
    // this one too.
    if (shown == nullptr || *shown != bubble) bubble->Hide();
}

void PlotBubbleBehaviour::OnDestroy() {
    // The handlers are bound to this object, so they must be unsubscribed before it goes away.
    Game::EventBus().Unsubscribe(TolvanEvent::PlotBubbleShow,
                                 EventHandler(this, &PlotBubbleBehaviour::OnPlotBubbleShow));
    if (LevelController* level = Game::LevelController().Get(); level != nullptr && subscribedToLevel)
        level->OnNewPlayerActionStarted.Unsubscribe(Delegate<>(this, &PlotBubbleBehaviour::OnNewPlayerAction));
    subscribedToLevel = false;
}

}  // namespace tolvan
