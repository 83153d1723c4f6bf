/*
 * Aims the UI arrow at the first empty crate of the first cargo boat by working out an index and
 * appending it to the configured identifier. Activation picks the index first and then runs the
 * base class's arrow sequence, which asks for the identifier through the virtual UiIdentifier().
 */
#include "tutorial/elements/ShowArrowOnUiCargoCrateAddonElement.h"

#include <string>

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/Cargoboards.h"

namespace tolvan {

void ShowArrowOnUiCargoCrateAddonElement::RegisterType() {
    static const bool registered = [] {
        ShowArrowOnUiAddonElement::RegisterType();
        engine::TypeRegistry::Register<ShowArrowOnUiCargoCrateAddonElement>(
            "Tolvan.ShowArrowOnUiCargoCrateAddonElement")
            .Base<ShowArrowOnUiAddonElement>()
            .Field("currentCrateIndex", &ShowArrowOnUiCargoCrateAddonElement::currentCrateIndex);
        return true;
    }();
    (void)registered;
}

std::string ShowArrowOnUiCargoCrateAddonElement::UiIdentifier() const {
    // With the prefix "crate" and index 2 the result is "crate2".
    return uiIdentifier + std::to_string(currentCrateIndex);
}

void ShowArrowOnUiCargoCrateAddonElement::OnElementActivated(TutorialAddon& addon) {
    // With no boat, or no empty crate on it, currentCrateIndex keeps the value it had.
    const auto& boats = Game::Cargoboards().Data.Cargos;
    if (!boats.empty()) {
        const auto& crates = boats.front().slots;
        for (std::size_t i = 0; i < crates.size(); ++i) {
            if (crates[i].state != protocol::CargoEntryModule::CargoState::EMPTY) continue;
            currentCrateIndex = static_cast<int>(i);
            // If crates 0 and 1 are taken and 2 is empty, the index becomes 2 and the arrow is
            // created but hidden; locking and waiting still apply to that crate.
            if (currentCrateIndex != 0) invisibleArrow = true;
            break;
        }
    }
    // Has to follow the search, because the identifier is read and stored in this call.
    ActivateArrow(addon);
}

}  // namespace tolvan
