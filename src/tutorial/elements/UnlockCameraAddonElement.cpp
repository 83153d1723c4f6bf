/*
 * Clears the current camera manager's input block when the step is activated. Nothing here sets
 * the block again on deactivation, so the camera stays free after the step.
 */
#include "tutorial/elements/UnlockCameraAddonElement.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/CameraBehaviourManager.h"
#include "world/scene/LevelController.h"

namespace tolvan {

void UnlockCameraAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<UnlockCameraAddonElement>("Tolvan.UnlockCameraAddonElement")
            .Base<TutorialAddonElement>();
        return true;
    }();
    (void)registered;
}

void UnlockCameraAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // With no current camera manager there is nothing to unblock, and the step passes without
    // effect.
    if (CameraBehaviourManager* camera = LevelController::CurrentCameraManager()) camera->BlockUserInput = false;
}

}  // namespace tolvan
