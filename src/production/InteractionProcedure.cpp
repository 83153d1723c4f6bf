/*
 * Registers the component type, holds the hooks for the progress bar and ties the procedure to its
 * object.
 */
#include "production/InteractionProcedure.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "production/IHarvestable.h"

namespace tolvan {

void InteractionProcedure::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<InteractionProcedure>("Tolvan.InteractionProcedure").Base<engine::Component>();
        return true;
    }();
    (void)registered;
}

// Returned by reference so that assigning to the result installs the hook. It is empty until then,
// and calling an empty function throws, so test it first.
std::function<engine::Component*(InteractionProcedure&)>& InteractionProcedure::ProgressBarSpawner() {
    static std::function<engine::Component*(InteractionProcedure&)> spawner;
    return spawner;
}

std::function<void(engine::Component&)>& InteractionProcedure::ProgressBarRemover() {
    static std::function<void(engine::Component&)> remover;
    return remover;
}

void InteractionProcedure::Init(engine::Component* object) { interactiveObj = object; }

IHarvestable* InteractionProcedure::InteractiveObject() const {
    // The handle holds a plain component; one that does not implement IHarvestable gives null
    // here.
    return dynamic_cast<IHarvestable*>(interactiveObj.Get());
}

}  // namespace tolvan
