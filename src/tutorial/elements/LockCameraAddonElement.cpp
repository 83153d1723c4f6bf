/*
 * Blocks the player's camera input on the current level's camera manager while the step is active.
 * The manager is looked up anew on both ends rather than kept, and without one the step does
 * nothing to the camera.
 */
#include "tutorial/elements/LockCameraAddonElement.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/CameraBehaviourManager.h"
#include "world/scene/LevelController.h"

namespace tolvan {

void LockCameraAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<LockCameraAddonElement>("Tolvan.LockCameraAddonElement")
            .Base<TutorialAddonElement>();
        return true;
    }();
    (void)registered;
}

void LockCameraAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    if (CameraBehaviourManager* camera = LevelController::CurrentCameraManager()) camera->BlockUserInput = true;
}

// Input is given back only if this step is active, so ending a step that never ran leaves a block
// set elsewhere alone.
void LockCameraAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // The level may already be gone when the tutorial ends with the scene.
    if (IsActive())
        if (CameraBehaviourManager* camera = LevelController::CurrentCameraManager()) camera->BlockUserInput = false;
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
