/*
 * Registers the step and its questDescId with the type registry; activation and deactivation are
 * left to the base class, so the id is plain data here.
 */
#include "tutorial/elements/FocusSpecificQuestAddonElement.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void FocusSpecificQuestAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<FocusSpecificQuestAddonElement>("Tolvan.FocusSpecificQuestAddonElement")
            .Base<TutorialAddonElement>()
            .Field("questDescId", &FocusSpecificQuestAddonElement::questDescId);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
