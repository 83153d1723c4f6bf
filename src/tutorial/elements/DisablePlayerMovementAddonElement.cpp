/*
 * Forbids walking on the own farmer when the step activates and allows it again when an active
 * step ends. Both calls wait on the IsMeSet flag and look the farmer up only when they run. The
 * first is guarded by the step's own state, while the release captures nothing and so does not
 * depend on the step.
 */
#include "tutorial/elements/DisablePlayerMovementAddonElement.h"

#include "avatars/FarmerView.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/elements/ElementHelpers.h"

namespace tolvan {

using namespace tutorial_elements;

void DisablePlayerMovementAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<DisablePlayerMovementAddonElement>("Tolvan.DisablePlayerMovementAddonElement")
            .Base<TutorialAddonElement>();
        return true;
    }();
    (void)registered;
}

void DisablePlayerMovementAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    WhenMeSet(*this, [] {
        if (FarmerView* me = Game::Me().Get()) me->DisallowMovement();
    });
}

void DisablePlayerMovementAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // At once when the farmer exists; a farmer that comes later was never held.
    if (IsActive())
        Game::IsMeSet().AddHandler([] {
            if (FarmerView* me = Game::Me().Get()) me->AllowMovement();
        });
    // The active state is tested before the base class gets the call, so the test sees the state
    // the step had until now.
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
