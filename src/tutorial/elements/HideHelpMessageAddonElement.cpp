/*
 * Hides the tutorial dialogs once, when the step activates. It stores nothing about them and has
 * no deactivation of its own, so this step does not bring them back when the tutorial ends.
 */
#include "tutorial/elements/HideHelpMessageAddonElement.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/ui/TutorialDialogUi.h"

namespace tolvan {

void HideHelpMessageAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<HideHelpMessageAddonElement>("Tolvan.HideHelpMessageAddonElement")
            .Base<TutorialAddonElement>();
        return true;
    }();
    (void)registered;
}

void HideHelpMessageAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    TutorialDialogUi::HideAllExisting();
}

}  // namespace tolvan
