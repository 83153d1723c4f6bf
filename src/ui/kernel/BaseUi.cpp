/*
 * Fixes the order of the enable and disable steps for UI components and gives them access to the
 * front end's databases.
 */
#include "ui/kernel/BaseUi.h"

#include <utility>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void BaseUi::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<BaseUi>("Tolvan.BaseUi").Base<engine::Component>();
        return true;
    }();
    (void)registered;
}

DesignDB* BaseUi::GetDesignDb() {
    // Looked up on every call, so an earlier null result does not stick once the front end exists.
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? &frontEnd->DesignDB() : nullptr;
}

VisualDB* BaseUi::GetVisualDb() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? &frontEnd->VisualDB() : nullptr;
}

void BaseUi::TryRunOnPostAwake() {
    if (!OnPostAwake) return;
    PostAwakeHook hook = std::exchange(OnPostAwake, nullptr);
    hook(this);
}

void BaseUi::OnEnable() {
    TryRunOnPostAwake();
    OnSubscribe();
    OnEnableUi();
}

void BaseUi::OnDisable() {
    // Mirrors OnEnable: the element's own step still runs with its subscriptions in place.
    OnDisableUi();
    OnUnsubscribe();
}

}  // namespace tolvan
