/*
 * Puts a spawn position into a static shared by companion views while the step is active, and
 * empties it afterwards.
 */
#include "tutorial/elements/OverrideCompanionSpawnPositionAddonElement.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/companions/FarmCompanionView.h"
#include "npc/companions/LocalCompanionAiBehaviour.h"

namespace tolvan {

void OverrideCompanionSpawnPositionAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<OverrideCompanionSpawnPositionAddonElement>(
            "Tolvan.OverrideCompanionSpawnPositionAddonElement")
            .Base<TutorialAddonElement>()
            .Field("spawnPosition", &OverrideCompanionSpawnPositionAddonElement::spawnPosition);
        return true;
    }();
    (void)registered;
}

void OverrideCompanionSpawnPositionAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // Static, so it applies to the class as a whole, not to one companion.
    FarmCompanionView::OverrideSpawnPosition = spawnPosition;
}

void OverrideCompanionSpawnPositionAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // A step that never ran leaves the static alone, since the value there may be another step's.
    if (IsActive()) FarmCompanionView::OverrideSpawnPosition.reset();
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
