/*
 * Runs one action at a time and keeps later ones in a first-in, first-out queue. The owner ticks
 * the current action, then calls AdvanceQueue to start the next once it has finished or been
 * cancelled.
 */
#include "creatures/LocalAiBehaviourCore.h"

#include <utility>

#include "engine/app/Log.h"
#include "engine/time/Time.h"

namespace tolvan {

void LocalAiBehaviourCore::QueueAction(ActionPtr action) {
    if (!action) return;
    if (!ActionInProgress()) {
        currentAction = std::move(action);
        currentAction->RunAction();
        return;
    }
    queuedActions.push_back(std::move(action));
    // The limit only triggers a warning; the action stays queued.
    if (queuedActions.size() > MaxQueuedActions) {
        engine::Debug::LogWarning("Too many queued actions in behaviour {}, this should not happen", this);
    }
}

bool LocalAiBehaviourCore::ActionInProgress() const { return currentAction && !currentAction->IsDoneOrCancelled(); }

void LocalAiBehaviourCore::ClearAllActions() {
    if (currentAction) {
        // Taken out first, so a Cancel that queues or clears again finds a clean behaviour.
        const ActionPtr cancelled = std::exchange(currentAction, nullptr);
        cancelled->Cancel();
    }
    while (!queuedActions.empty()) {
        const ActionPtr cancelled = std::move(queuedActions.front());
        // Removed before Cancel runs, so a nested clear cannot cancel it again.
        queuedActions.pop_front();
        cancelled->Cancel();
    }
}

void LocalAiBehaviourCore::TickCurrentAction() {
    if (currentAction) currentAction->Tick();
}

void LocalAiBehaviourCore::AdvanceQueue() {
    if (ActionInProgress()) return;
    // A finished action stays current while the queue is empty, so this repeats on each call until
    // another action replaces it.
    if (currentAction) currentAction->OnExit();
    if (queuedActions.empty()) return;
    currentAction = std::move(queuedActions.front());
    queuedActions.pop_front();
    currentAction->RunAction();
}

void LocalAiBehaviourCore::StoreStateChange(std::any context) {
    // Restarts the clock that the state time-out is measured from.
    timeLastStateChange = engine::Time::realtimeSinceStartup();
    stateContext = std::move(context);
}

}  // namespace tolvan
