/*
 * Registers a step type that adds no fields and no overrides, so its activation, deactivation and
 * finishing are those of TutorialAddonElement.
 */
#include "tutorial/elements/ClosePlantingUiAddonElement.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ClosePlantingUiAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<ClosePlantingUiAddonElement>("Tolvan.ClosePlantingUiAddonElement")
            .Base<TutorialAddonElement>();
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
