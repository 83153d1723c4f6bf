/*
 * Passes each module through an ActionDelayer on a game object of its own and calls the base
 * Dispatch when the delayed action runs, so the hold is tested after the delay, not on arrival.
 */
#include "net/dispatch/TolvanDispatcherLaggy.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace tolvan {

TolvanDispatcherLaggy::TolvanDispatcherLaggy(float delayMin_, float delayMax_)
    : delayMin(delayMin_), delayMax(delayMax_) {
    engine::GameObject* host = engine::GameObject::Create("DispatchDelayer");
    ActionDelayer* delayer = host->AddComponent<ActionDelayer>();
    delayer->SetDelay(delayMin, delayMax);
    actionDelayer = engine::Handle<ActionDelayer>(delayer);
}

TolvanDispatcherLaggy::~TolvanDispatcherLaggy() {
    // Pending actions capture a plain this, so the delayer that runs them must not outlive the
    // dispatcher.
    if (actionDelayer) engine::Object::DestroyImmediate(actionDelayer->gameObject());
}

void TolvanDispatcherLaggy::Dispatch(ModulePtr module) {
    // With no delayer left, the module goes on at once instead of being lost.
    if (!actionDelayer) return TolvanDispatcher::Dispatch(std::move(module));
    // The delayed action must be copyable; the module still has one owner.
    auto held = std::make_shared<ModulePtr>(std::move(module));
    actionDelayer->AddAction([this, held] { TolvanDispatcher::Dispatch(std::move(*held)); });
}

}  // namespace tolvan
