/*
 * Finds the closest view for objectDescId when the step is activated and calls its OnTap, so that
 * whatever a tap on the object triggers runs without the player.
 */
#include "tutorial/elements/TapObjectAddonElement.h"

#include <string>

#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/views/FindViewHelper.h"
#include "world/views/InteractiveObjectView.h"

namespace tolvan {

void TapObjectAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<TapObjectAddonElement>("Tolvan.TapObjectAddonElement")
            .Base<TutorialAddonElement>()
            .Field("objectDescId", &TapObjectAddonElement::objectDescId);
        return true;
    }();
    (void)registered;
}

void TapObjectAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // The cast gives null both when no view is found and when the view found is not an
    // InteractiveObjectView; either way the error is logged and nothing is tapped.
    auto* view =
        dynamic_cast<InteractiveObjectView*>(FindViewHelper::FindClosestView(false, objectDescId, nullptr, {}, false));
    if (view == nullptr) {
        engine::Debug::LogError("Could not find view with descId: " + std::to_string(objectDescId), this);
        return;
    }
    view->OnTap();
}

}  // namespace tolvan
