/*
 * Closes four kinds of window, either immediately or through a delayed action held by the UI
 * manager. Activation and deactivation both lead to CloseAll, and executeOnDeactivate decides
 * which of them calls it. GetUiElements gathers the windows and CloseElement closes those that are
 * shown.
 */
#include "tutorial/elements/CloseUiAddonElement.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/ui/CargoboardUi.h"
#include "orders/ui/OrderboardUi.h"
#include "production/ui/CraftingUi.h"
#include "production/ui/ProductionUi.h"
#include "tutorial/elements/ShownWindows.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

using namespace tutorial_elements;

void CloseUiAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<CloseUiAddonElement>("Tolvan.CloseUiAddonElement")
            .Base<TutorialAddonElement>()
            .Field("executeOnDeactivate", &CloseUiAddonElement::executeOnDeactivate)
            .Field("closeDelay", &CloseUiAddonElement::closeDelay);
        return true;
    }();
    (void)registered;
}

// Windows that do not exist yet are left out, and without a UI manager the list is empty. The
// order of the initializer list is the closing order.
std::vector<BaseUiElement*> CloseUiAddonElement::GetUiElements() {
    std::vector<BaseUiElement*> elements;
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return elements;
    UiCatalogue& c = ui->Catalogue();
    for (BaseUiElement* element : std::initializer_list<BaseUiElement*>{
             Created(c.ProductionUi), Created(c.CraftingUi), Created(c.OrderboardUi), Created(c.CargoboardUi)})
        if (element != nullptr) elements.push_back(element);
    return elements;
}

void CloseUiAddonElement::CloseElement(BaseUiElement* uiElement) {
    if (uiElement != nullptr && uiElement->IsShown) uiElement->Close();
}

void CloseUiAddonElement::CloseAll() {
    // Zero and negative delays, including the default of -1, close at once; 0.5 goes to the UI
    // manager instead.
    if (closeDelay <= 0.0f) {
        for (BaseUiElement* element : GetUiElements()) CloseElement(element);
        return;
    }
    // The delayed close outlives this step: the tutorial may move on meanwhile.
    if (UiManager* ui = Game::UI().Get())
        ui->AddTimeDelayedAction(
            [] {
                // The list is built when the delay is over, so it includes windows created
                // meanwhile and no window pointer is kept during the wait.
                for (BaseUiElement* element : GetUiElements()) CloseElement(element);
            },
            closeDelay, true);
}

void CloseUiAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    if (!executeOnDeactivate) CloseAll();
}

void CloseUiAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // A step that is not active at this point closes nothing, even with the flag set.
    if (IsActive() && executeOnDeactivate) CloseAll();
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
