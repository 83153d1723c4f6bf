/*
 * Checks on activation whether a boat has the chosen slot filled, and if so replaces the running
 * tutorial with one made from a template. The quest moves to the new tutorial before the old one
 * is destroyed. When no slot matches, the step has no effect beyond the base activation.
 */
#include "tutorial/elements/CargoboardSlotSkipAddonElement.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/Cargoboards.h"
#include "tutorial/TutorialAddon.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

namespace {

// One matching boat is enough. The range check comes before the index, so a boat with 2 slots is
// passed over for slot 2, and a negative slot matches nothing.
bool AnyBoatHasFilledSlot(int slot) {
    const auto& boats = Game::Cargoboards().Data.Cargos;
    return std::any_of(boats.begin(), boats.end(), [slot](const protocol::CargoModule& boat) {
        return slot >= 0 && static_cast<std::size_t>(slot) < boat.slots.size() &&
               boat.slots[slot].state == protocol::CargoEntryModule::CargoState::FILLED;
    });
}

}  // namespace

void CargoboardSlotSkipAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = CargoboardSlotSkipAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.CargoboardSlotSkipAddonElement")
            .Base<TutorialAddonElement>()
            .FieldWith("jumpToTutorialAddon",
                       [](E& e, const nlohmann::json& j, engine::ReadContext& c) {
                           TemplateAsset::ReadField(e.jumpToTutorialAddon, j, c);
                       })
            .Field("checkIfSlotIsFilled", &E::checkIfSlotIsFilled);
        return true;
    }();
    (void)registered;
}

void CargoboardSlotSkipAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    if (jumped || !AnyBoatHasFilledSlot(checkIfSlotIsFilled)) return;
    // Set before the new tutorial is made, so another activation of this element returns early
    // instead of starting a second one.
    jumped = true;
    engine::Debug::LogError("JUMP TO NEXT ADDON", this);
    // The later tutorial is made and started, so that it runs rather than only counts as
    // running; it carries on this tutorial's quest.
    engine::GameObject* next = jumpToTutorialAddon.empty() ? nullptr : jumpToTutorialAddon.Instantiate();
    if (TutorialAddon* nextAddon = next != nullptr ? next->GetComponent<TutorialAddon>() : nullptr) {
        nextAddon->SetQuestDesc(addon.GetQuestDesc());
        nextAddon->Update();
    } else {
        engine::Debug::LogError("CargoboardSlotSkipAddonElement: the tutorial to go on with has no TutorialAddon",
                                this);
    }
    // Comes last because the steps above still read the quest from addon. It also runs when no
    // successor was found.
    addon.DestroyTutorialAddon();
}

}  // namespace tolvan
