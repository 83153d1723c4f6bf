/*
 * Shows the overlay of the day change with the energy gained, and ends it when the transition
 * animation calls OnTransitionFinished, which removes the object and announces the end on the
 * event bus.
 */
#include "ui/popups/NewDayUi.h"

#include <memory>
#include <string>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/events/TolvanEvent.h"
#include "economy/Energy.h"
#include "economy/records/EnergyDesc.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/design/DesignDB.h"

namespace tolvan {

void NewDayUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<NewDayUi>("Tolvan.NewDayUi")
            .Base<BaseUi>()
            .Field("energyText", &NewDayUi::energyText)
            .Method("OnTransitionFinished", &NewDayUi::OnTransitionFinished);
        return true;
    }();
    (void)registered;
}

void NewDayUi::Awake() { IsShown = true; }

void NewDayUi::Start() {
    // Without a loaded level or a text widget the template's text is left untouched.
    if (!Game::GameLevel() || !energyText) return;
    // The new day fills the energy bar: show what it adds, never a placeholder; nothing
    // when the bar is already full or there is no energy record.
    DesignDB* designDb = GetDesignDb();
    const std::shared_ptr<EnergyDesc> energyDesc = designDb != nullptr ? designDb->EnergyDesc() : nullptr;
    // With a limit of 100 and 85 left the text is "+15". Energy above the limit gives a negative
    // number, which hides the text just as zero does.
    const int gained = energyDesc != nullptr ? energyDesc->GetLimitForCurrentLevel() - Game::Energy().CurrentEnergy : 0;
    energyText->gameObject()->SetActive(gained > 0);
    if (gained > 0) energyText->SetText("+" + std::to_string(gained));
}

void NewDayUi::OnTransitionFinished() {
    engine::Object::Destroy(gameObject());
    // Cleared before the event goes out, so a listener that checks the flag already finds the
    // overlay finished.
    IsShown = false;
    Game::EventBus().Post<TolvanEvent::DayNightTransitionEnded>();
}

}  // namespace tolvan
