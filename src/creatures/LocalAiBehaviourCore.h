#pragma once

// The part of every local AI behaviour that does not depend on its state enumeration: the
// action queue and the current action. The engine's per-frame update calls Tick.

#include <any>
#include <cstddef>
#include <deque>
#include <memory>

#include "creatures/LocalAiAction.h"
#include "engine/scene/Component.h"

namespace tolvan {

class LocalAiBehaviourCore : public engine::Component {
public:
    using ActionPtr = std::shared_ptr<LocalAiAction>;
    // Beyond this many waiting actions a decision step is queueing every frame.
    static constexpr std::size_t MaxQueuedActions = 64;

    // Starts the action at once when nothing is in progress, else appends it.
    void QueueAction(ActionPtr action);
    bool ActionInProgress() const;
    // Cancels the current action, then every queued one front first.
    void ClearAllActions();

    const ActionPtr& CurrentAction() const { return currentAction; }
    std::size_t QueuedActionCount() const { return queuedActions.size(); }
    float TimeLastStateChange() const { return timeLastStateChange; }
    const std::any& StateContext() const { return stateContext; }

    virtual void Tick() = 0;
    void Update() override { Tick(); }

protected:
    // Frame step 1: the current action's own tick, finished or not.
    void TickCurrentAction();
    // Frame step 3: exits a finished action and starts the next queued one.
    void AdvanceQueue();
    void StoreStateChange(std::any context);

    std::any stateContext;
    std::deque<ActionPtr> queuedActions;
    ActionPtr currentAction;
    float timeLastStateChange = 0.0f;
};

}  // namespace tolvan
