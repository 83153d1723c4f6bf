/*
 * Outlines the object that the last arrow step pointed at and, if asked to, advances the tutorial
 * when the player taps it. Activation waits for the scene, then Highlight looks up the view and
 * the main camera's outline effect and subscribes to taps. The view id comes from a static of
 * ShowArrowOnObjectAddonElement, so an arrow step has to have set it before Highlight runs. Ending
 * an active step removes the outline and the subscription.
 */
#include "tutorial/elements/HighlightObjectAddonElement.h"

#include <string>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/CameraBundle.h"
#include "render/highlight/OutlinePostProcessor.h"
#include "render/highlight/OutlinePostprocessorRenderer.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/elements/ShowArrowOnObjectAddonElement.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {

using namespace tutorial_elements;

void HighlightObjectAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = HighlightObjectAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.HighlightObjectAddonElement")
            .Base<TutorialAddonElement>()
            .Field("useViewIdFromLastArrowOnObject", &E::useViewIdFromLastArrowOnObject)
            .Field("blockUntilInteracted", &E::blockUntilInteracted);
        return true;
    }();
    (void)registered;
}

void HighlightObjectAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // Cleared on activation, so that a tap from an earlier run does not count for this one.
    hasInteractedWithObject = false;
    // Capturing the raw pointer works because WhenSceneReady checks that the step still exists and
    // is active before it runs the action.
    WhenSceneReady(*this, [this] { Highlight(); });
}

void HighlightObjectAddonElement::Highlight() {
    // The arrow's id is the only source of a target, so without this flag nothing is outlined and
    // no tap is awaited.
    if (!useViewIdFromLastArrowOnObject) return;
    const int32_t id = ShowArrowOnObjectAddonElement::LastArrowOnObjectViewId;
    if (id < 0) {
        engine::Debug::LogError("HighlightObjectAddonElement: useViewIdFromLastArrowOnObject set, but no view-id set?",
                                this);
        return;
    }
    closestView = ObjViewRegistry::Instance().GetView(id);
    if (!closestView) {
        engine::Debug::LogError("HighlightObjectAddonElement: closestView is null for id: " + std::to_string(id), this);
        return;
    }
    // Each link of the chain can be missing, and a null at any point ends in the single error
    // below.
    const LevelController* level = Game::LevelController().Get();
    engine::Camera* main = level != nullptr ? level->CameraBundle.MainCamera() : nullptr;
    OutlinePostProcessor* outline = main != nullptr ? OutlinePostProcessor::Instance(main) : nullptr;
    if (outline == nullptr) {
        engine::Debug::LogError("HighlightObjectAddonElement: no camera to outline the view with", this);
        return;
    }
    // Stored only once the outline effect is found. After an early return in a first run the
    // handle is empty, and deactivation has no outline to remove.
    cam = engine::Handle<engine::Camera>(main);
    outline->HighlightObject(closestView->gameObject());
    if (blockUntilInteracted)
        tapped = EventSubscription::Listen<TolvanEvent::ObjectViewTapped>(
            Game::EventBus(), [this](const engine::Handle<ObjView>& view) {
                // Taps on other views are ignored, as are further taps on this one, so the
                // tutorial is advanced at most once per activation.
                if (hasInteractedWithObject || !closestView || view.Get() != closestView.Get()) return;
                // Set before Advance, which updates the add-on at once: the update must already
                // see the tap as done.
                hasInteractedWithObject = true;
                Advance(*this);
            });
}

void HighlightObjectAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive()) {
        // The effect is looked up again from the camera, which may have been destroyed since.
        // DeHighlightAll is not limited to this step's view.
        if (cam)
            if (OutlinePostProcessor* outline = OutlinePostProcessor::Instance(cam.Get())) outline->DeHighlightAll();
        tapped.Reset();
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
