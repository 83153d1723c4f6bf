/*
 * Switches the listed buttons off through the window manager's catalogue, on activation and again
 * on each update while the step is active. When an active step ends, the same list is switched on.
 * ToggleUiElement turns each list entry into a catalogue holder, and SetActive acts on the button
 * if it exists.
 */
#include "tutorial/elements/HideUiAddonElement.h"

#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/elements/ShownWindows.h"
#include "ui/hud/CargoboardButtonUi.h"
#include "ui/hud/FriendlistButtonUi.h"
#include "ui/hud/PlayerCommunicationUiHudButton.h"
#include "ui/hud/StorageButtonUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/worldmap/WorldMapButtonUi.h"

namespace tolvan {

using namespace tutorial_elements;

namespace {

// A template because each catalogue holder has its own button type; all that is needed of a button
// is its game object.
template <class Holder>
void SetActive(const Holder& holder, bool show) {
    if (auto* button = Created(holder)) button->gameObject()->SetActive(show);
}

}  // namespace

void HideUiAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<HideUiAddonElement>("Tolvan.HideUiAddonElement")
            .Base<TutorialAddonElement>()
            .Field("uiElements", &HideUiAddonElement::uiElements);
        return true;
    }();
    (void)registered;
}

// A value outside the enum matches no case and changes nothing. A new enum entry needs its own
// case here to have an effect.
void HideUiAddonElement::ToggleUiElement(UiElements uiElement, bool show) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    UiCatalogue& c = ui->Catalogue();
    switch (uiElement) {
        case UiElements::FriendlistButton: SetActive(c.FriendlistButtonUi, show); break;
        case UiElements::EmoteButton: SetActive(c.PlayerCommunicationUiBtn, show); break;
        case UiElements::WorldMapButton: SetActive(c.WorldMapButtonUi, show); break;
        case UiElements::QuestLogButton: break;
        case UiElements::StorageButton: SetActive(c.StorageButtonUi, show); break;
        case UiElements::CargoboardButton: SetActive(c.CargoboardButton, show); break;
    }
}

void HideUiAddonElement::ToggleAll(bool show) const {
    for (const UiElements element : uiElements) ToggleUiElement(element, show);
}

void HideUiAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    ToggleAll(false);
}

void HideUiAddonElement::Update() {
    // The repeat also catches a button that is created after activation: it is skipped at first
    // and hidden by the next update. The active test keeps a waiting or ended step from hiding
    // anything.
    if (IsActive()) ToggleAll(false);
}

void HideUiAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // Shows the buttons whatever their state was before the step, as none is recorded. This runs
    // before the base class handles the end, while the step still counts as active.
    if (IsActive()) ToggleAll(true);
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
