/*
 * Counts the filled crates on all boats at the moment of activation and reports a step number
 * derived from that count. The crates are only read, and the number is worked out afresh at each
 * activation.
 */
#include "tutorial/elements/TrackTradePierStepAddonElement.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/Cargoboards.h"
#include "quests/records/QuestDesc.h"
#include "services/analytics/Tracking.h"
#include "tutorial/TutorialAddon.h"

namespace tolvan {

void TrackTradePierStepAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<TrackTradePierStepAddonElement>("Tolvan.TrackTradePierStepAddonElement")
            .Base<TutorialAddonElement>()
            .Field("startingTap", &TrackTradePierStepAddonElement::startingTap)
            .Field("incrementTapBy", &TrackTradePierStepAddonElement::incrementTapBy)
            .Field("prefix", &TrackTradePierStepAddonElement::prefix);
        return true;
    }();
    (void)registered;
}

void TrackTradePierStepAddonElement::OnElementActivated(TutorialAddon& addon) {
    // The count runs across every boat together, not per boat; with no boats or no filled crates
    // it stays 0 and startingTap is reported as it is.
    int32_t filled = 0;
    for (const auto& boat : Game::Cargoboards().Data.Cargos)
        for (const auto& crate : boat.slots)
            if (crate.state == protocol::CargoEntryModule::CargoState::FILLED) ++filled;
    const std::string questName = addon.GetQuestDesc() != nullptr ? addon.GetQuestDesc()->name : std::string();
    // With startingTap 3, incrementTapBy 2 and 4 filled crates the number is 3 + 4 * 2 = 11, so
    // the default prefix gives "Tap11" after the quest name.
    Tracking::TrackFTUEInteraction(questName + prefix + std::to_string(startingTap + filled * incrementTapBy),
                                   "btnClicked", true);
    // The base class is activated last here, so the report is sent before any of its activation
    // work.
    TutorialAddonElement::OnElementActivated(addon);
}

}  // namespace tolvan
