/*
 * Sends one analytics event on activation, named after trackingName and, if wanted, the quest. An
 * empty trackingName sends nothing, although the base class has been activated by then.
 */
#include "tutorial/elements/TrackAddonElement.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/records/QuestDesc.h"
#include "services/analytics/Tracking.h"
#include "tutorial/TutorialAddon.h"

namespace tolvan {

void TrackAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<TrackAddonElement>("Tolvan.TrackAddonElement")
            .Base<TutorialAddonElement>()
            .Field("trackingName", &TrackAddonElement::trackingName)
            .Field("useQuestNameAsPrefix", &TrackAddonElement::useQuestNameAsPrefix);
        return true;
    }();
    (void)registered;
}

void TrackAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    if (trackingName.empty()) return;
    // With the quest name "Harvest" and trackingName "Tap1" the event is "HarvestTap1"; no
    // separator is added. Without a quest, or with the prefix switched off, it is just "Tap1".
    const std::string prefix =
        useQuestNameAsPrefix && addon.GetQuestDesc() != nullptr ? addon.GetQuestDesc()->name : std::string();
    Tracking::TrackFTUEInteraction(prefix + trackingName, "btnClicked", true);
}

}  // namespace tolvan
