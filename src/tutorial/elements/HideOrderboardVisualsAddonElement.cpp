/*
 * Posts the wanted visibility of the orderboard's visuals as an event and holds no reference to
 * the orderboard itself. The end of the step posts again only if the step was the one that hid
 * them.
 */
#include "tutorial/elements/HideOrderboardVisualsAddonElement.h"

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void HideOrderboardVisualsAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<HideOrderboardVisualsAddonElement>("Tolvan.HideOrderboardVisualsAddonElement")
            .Base<TutorialAddonElement>()
            .Field("show", &HideOrderboardVisualsAddonElement::show);
        return true;
    }();
    (void)registered;
}

void HideOrderboardVisualsAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    Game::EventBus().Post<TolvanEvent::OnHandleOrderboardVisuals>(show);
}

void HideOrderboardVisualsAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // With show false, activation posts false and this posts true. With show true, nothing was
    // hidden and no second event is needed.
    if (IsActive() && !show) Game::EventBus().Post<TolvanEvent::OnHandleOrderboardVisuals>(true);
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
