#pragma once

// A frame-driven local AI with a state of its own enumeration T. Each frame: tick the current
// action, reset after staying too long outside the default state, start the next queued
// action once the current one has finished, then let the concrete behaviour decide
// (DoAction). Nothing of it is sent to the server.
//
// T needs a free function `std::string_view LocalAiStateName(T)` (found by argument-dependent
// lookup) for the time-out warning.

#include <any>
#include <cstdint>
#include <string>
#include <utility>

#include "creatures/LocalAiBehaviourCore.h"
#include "engine/app/Log.h"
#include "engine/time/Time.h"

namespace tolvan {

template <class TS>
class LocalAiSubBehaviour;

template <class T>
class LocalAiBehaviour : public LocalAiBehaviourCore {
public:
    // The time-out is read as seconds: states that last until an outside call (a satisfied
    // animal, an NPC idling at a forced destination) must not be reset after a minute.
    static constexpr std::int32_t StateTimeout = 45000;

    virtual T GetDefaultState() const = 0;
    virtual bool IsAtDefaultState() const = 0;
    void Tick() override;
    virtual void DoAction() = 0;

    T GetState() const { return state; }
    // Leaves the actions alone; callers that want a clean switch clear them first.
    void SetState(T newState, std::any context = {}) {
        StoreStateChange(std::move(context));
        state = newState;
    }
    std::int32_t GetTimeoutForState(T /*forState*/) const { return StateTimeout; }
    void ResetToDefaultState() {
        ClearAllActions();
        SetState(GetDefaultState());
    }

    template <class TS>
    void HandleSubBehaviour(LocalAiSubBehaviour<TS>& subBehaviour, T followUpState);

protected:
    T state{};
};

// A behaviour that carries out one state of a parent behaviour.
template <class T>
class LocalAiSubBehaviour : public LocalAiBehaviour<T> {
public:
    // True when it accepted to start and entered its working state.
    virtual bool Init() = 0;
    virtual bool IsDone() const = 0;
};

template <class T>
void LocalAiBehaviour<T>::Tick() {
    TickCurrentAction();
    const float elapsed = engine::Time::realtimeSinceStartup() - timeLastStateChange;
    if (!IsAtDefaultState() && elapsed > static_cast<float>(GetTimeoutForState(GetState()))) {
        engine::Debug::LogWarning("State timeout in state " + std::string(LocalAiStateName(GetState())) +
                                  " cancelling all open actions and set to default state  " +
                                  std::string(LocalAiStateName(GetDefaultState())));
        ResetToDefaultState();
    }
    AdvanceQueue();
    DoAction();
}

template <class T>
template <class TS>
void LocalAiBehaviour<T>::HandleSubBehaviour(LocalAiSubBehaviour<TS>& subBehaviour, T followUpState) {
    if (!subBehaviour.IsDone()) {
        subBehaviour.Tick();
        return;
    }
    engine::Debug::LogError("Done!");
    SetState(followUpState);
}

}  // namespace tolvan
