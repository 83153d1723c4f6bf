/*
 * Leaves an action with the tutorial's UI registry under uiIdentifier, which removes the clone
 * and, if wanted, the arrow. Deactivation is not overridden, so the step itself withdraws a
 * waiting action only in Reset.
 */
#include "tutorial/elements/RemoveCloneUiOnElementActivatedAddonElement.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/elements/UiClones.h"

namespace tolvan {

void RemoveCloneUiOnElementActivatedAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = RemoveCloneUiOnElementActivatedAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.RemoveCloneUiOnElementActivatedAddonElement")
            .Base<TutorialAddonElement>()
            .Field("uiIdentifier", &E::uiIdentifier)
            .Field("cloneIdentifier", &E::cloneIdentifier)
            .Field("removeClonedArrow", &E::removeClonedArrow)
            .Field("arrowIdentifier", &E::arrowIdentifier);
        return true;
    }();
    (void)registered;
}

// The namespace must be spelled out: an unqualified call would find this member first and recurse
// without end.
void RemoveCloneUiOnElementActivatedAddonElement::RemoveClonedElement(const std::string& clonedElementIdentifier) {
    tutorial_elements::RemoveClonedElement(clonedElementIdentifier);
}

void RemoveCloneUiOnElementActivatedAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // The action holds copies of the identifiers: it may run after this step is gone.
    Game::TutorialManager().UiRegistry.ExecuteOnElementByIdentifier(
        uiIdentifier,
        [clone = cloneIdentifier, arrow = removeClonedArrow ? arrowIdentifier : std::string()](engine::GameObject&) {
            RemoveClonedElement(clone);
            // An empty identifier stands for no arrow, whether the flag is off or no arrow was
            // named.
            if (!arrow.empty()) RemoveClonedElement(arrow);
        });
}

void RemoveCloneUiOnElementActivatedAddonElement::Reset() {
    // The action is found by uiIdentifier, so the field must still hold the value it had at
    // activation.
    Game::TutorialManager().UiRegistry.ClearExecuteOnElement(uiIdentifier);
    ResetInternal();
}

}  // namespace tolvan
