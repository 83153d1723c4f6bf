/*
 * Moves the camera once, one frame after the step is activated, to a fixed point or to the closest
 * view of a desc. Focus does the work: it optionally resets the zoom, resolves the target and
 * hands the final position to the current camera manager.
 */
#include "tutorial/elements/SetCameraPositionAddonElement.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/CameraBehaviourManager.h"
#include "tutorial/TutorialAddon.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/views/FindViewHelper.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjView.h"

namespace tolvan {

using namespace tutorial_elements;

void SetCameraPositionAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = SetCameraPositionAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.SetCameraPositionAddonElement")
            .Base<TutorialAddonElement>()
            .Field("targetPosition", &E::targetPosition)
            .Field("targetDescId", &E::targetDescId)
            .Field("resetZoom", &E::resetZoom);
        return true;
    }();
    (void)registered;
}

void SetCameraPositionAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // The camera manager and the target view are looked up inside the delayed call, so they
    // reflect the level as it is one frame later.
    AfterFrames(*this, 1, [this] { Focus(); });
}

void SetCameraPositionAddonElement::Focus() {
    CameraBehaviourManager* camera = LevelController::CurrentCameraManager();
    if (camera == nullptr) return;
    if (resetZoom) camera->ResetZoomlevel();
    // Zero counts as a desc id here; a negative value, such as the default -1, keeps the
    // configured point.
    if (targetDescId >= 0) {
        const TutorialAddon* addon = Parent();
        // A view that is found overwrites targetPosition. If there is none, the camera still
        // moves, to the position already stored. The quest desc is passed as null when the element
        // has no parent.
        if (const ObjView* view = FindViewHelper::FindClosestView(
                false, targetDescId, addon != nullptr ? addon->GetQuestDesc().get() : nullptr, {}, false))
            targetPosition = view->Position();
    }
    camera->FocusOnPosition(targetPosition);
}

}  // namespace tolvan
