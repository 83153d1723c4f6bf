/*
 * Registers the mark's named fields on top of its base element and keeps the mark over a world
 * point, at a fixed height, through the placing helper that the result bubble uses too.
 */
#include "minigames/fishing/FishingExclamationMarkUi.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "minigames/fishing/FishingScreenPosition.h"

namespace tolvan {

void FishingExclamationMarkUi::RegisterType() {
    static const bool registered = [] {
        // The base type goes first because the builder names it below.
        BaseUiElement::RegisterType();
        using U = FishingExclamationMarkUi;
        engine::TypeRegistry::Register<U>("Tolvan.FishingExclamationMarkUi")
            .Base<BaseUiElement>()
            .Field("uiContainer", &U::uiContainer)
            .Field("BarOffsetFromGround", &U::BarOffsetFromGround);
        return true;
    }();
    (void)registered;
}

void FishingExclamationMarkUi::UpdateScreenPosition(const engine::Vector3& worldPosition) {
    PlaceOverWorldPoint(*transform(), worldPosition, HeightAboveSpot);
}

}  // namespace tolvan
