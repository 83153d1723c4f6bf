/*
 * Connects conditions to their step: a fulfilled condition calls ExecuteAction on ParentStep, if
 * it has one. The event-based kind gets there through the bus, and its registered flag keeps
 * Subscribe and Unsubscribe paired however often Register and UnRegister are called.
 */
#include "tutorial/ContextTutorialCondition.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "tutorial/ContextTutorialConditionBaseEvent.h"
#include "tutorial/ContextTutorialStep.h"

namespace tolvan {

void ContextTutorialCondition::HandleConditionFulfilled() {
    if (ParentStep != nullptr) ParentStep->ExecuteAction();
}

ContextTutorialConditionBaseEvent::~ContextTutorialConditionBaseEvent() {
    if (registered) Game::EventBus().Unsubscribe(eventName, EventHandler(this, &ContextTutorialConditionBaseEvent::HandleEvent));
}

void ContextTutorialConditionBaseEvent::Register() {
    if (registered) return;
    registered = true;
    Game::EventBus().Subscribe(eventName, EventHandler(this, &ContextTutorialConditionBaseEvent::HandleEvent));
}

void ContextTutorialConditionBaseEvent::UnRegister() {
    if (!registered) return;
    registered = false;
    Game::EventBus().Unsubscribe(eventName, EventHandler(this, &ContextTutorialConditionBaseEvent::HandleEvent));
}

// Ignores the payload; a subclass that needs a check overrides this method.
void ContextTutorialConditionBaseEvent::HandleEvent(const EventPayload&) {
    if (ParentStep != nullptr) ParentStep->ExecuteAction();
}

}  // namespace tolvan
