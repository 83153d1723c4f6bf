#pragma once

// Queued behind a longer action to change the behaviour's state once that action has
// finished; it finishes in the call that starts it.

#include "creatures/LocalAiAction.h"
#include "creatures/LocalAiBehaviour.h"

namespace tolvan {

template <class T>
class SwitchStateAction : public LocalAiAction {
public:
    SwitchStateAction(T newState, LocalAiBehaviour<T>& behaviour) : newState(newState), behaviour(&behaviour) {}

    void RunAction() override {
        behaviour->SetState(newState);
        SetDone();
    }

private:
    T newState;
    // The behaviour owns this action, so it outlives it.
    LocalAiBehaviour<T>* behaviour;
};

}  // namespace tolvan
