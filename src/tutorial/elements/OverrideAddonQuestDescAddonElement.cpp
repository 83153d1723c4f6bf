/*
 * Registers the step and its one data field, adding no activation behaviour of its own.
 */
#include "tutorial/elements/OverrideAddonQuestDescAddonElement.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void OverrideAddonQuestDescAddonElement::RegisterType() {
    // The base type is registered before this one names it as its base.
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<OverrideAddonQuestDescAddonElement>("Tolvan.OverrideAddonQuestDescAddonElement")
            .Base<TutorialAddonElement>()
            .Field("overrideQuestDesc", &OverrideAddonQuestDescAddonElement::overrideQuestDesc);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
