/*
 * Puts a localized text into the static override of the zone name window while the step is active
 * and empties it on deactivation. The text is shared by the whole program, so the step that
 * activates last decides it.
 */
#include "tutorial/elements/ZoneNameOverrideAddonElement.h"

#include "core/loca/Loca.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/popups/ZoneNameGrabberUi.h"

namespace tolvan {

void ZoneNameOverrideAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<ZoneNameOverrideAddonElement>("Tolvan.ZoneNameOverrideAddonElement")
            .Base<TutorialAddonElement>()
            .Field("overrideLoca", &ZoneNameOverrideAddonElement::overrideLoca);
        return true;
    }();
    (void)registered;
}

void ZoneNameOverrideAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    ZoneNameGrabberUi::CustomOverrideText = Loca::GetExternal(overrideLoca);
}

void ZoneNameOverrideAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // A step that is not active must not wipe a text set by another. The text is emptied, not put
    // back to an earlier value.
    if (IsActive()) ZoneNameGrabberUi::CustomOverrideText.clear();
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
