/*
 * Writes progression values for a list of desc ids when a tutorial step starts, and optionally
 * writes the earlier values back when it ends. The two halves are linked by originalDescIdStates,
 * which holds one saved value per id in the order of descIds.
 */
#include "tutorial/elements/SetAsSeenAddonElement.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/DescProgression.h"

namespace tolvan {

void SetAsSeenAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<SetAsSeenAddonElement>("Tolvan.SetAsSeenAddonElement")
            .Base<TutorialAddonElement>()
            .Field("descIds", &SetAsSeenAddonElement::descIds)
            .Field("restoreOnDeactivate", &SetAsSeenAddonElement::restoreOnDeactivate)
            .Field("overrideSetValue", &SetAsSeenAddonElement::overrideSetValue);
        return true;
    }();
    (void)registered;
}

void SetAsSeenAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    DescProgression& progression = Game::DescProgression();
    // Values left from an earlier activation would shift the index pairing used for restoring.
    originalDescIdStates.clear();
    for (const int32_t descId : descIds) {
        // Saved before the write below changes it. With ids 7 and 9 at values 0 and 2 and
        // overrideSetValue 5, the list becomes 0, 2, both ids are set to 5, and restoring gives 0
        // and 2 back.
        originalDescIdStates.push_back(progression.GetValue(descId));
        if (overrideSetValue == -1) progression.MarkAsSeen(descId);
        else progression.SetDesc(descId, overrideSetValue);
    }
}

void SetAsSeenAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive() && restoreOnDeactivate) {
        DescProgression& progression = Game::DescProgression();
        // Pairs ids and values by index and stops at the shorter list, so a descIds list that grew
        // meanwhile cannot cause a read past the saved values.
        for (std::size_t i = 0; i < descIds.size() && i < originalDescIdStates.size(); ++i)
            progression.SetDesc(descIds[i], originalDescIdStates[i]);
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
