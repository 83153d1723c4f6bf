/*
 * Registers the overlay with its button and animator as template fields; price is not registered
 * and keeps its default until code sets it.
 */
#include "ui/widgets/ItemSlotPurchaseOverlayUi.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ItemSlotPurchaseOverlayUi::RegisterType() {
    static const bool registered = [] {
        // Done first because the Button field refers to this type.
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<ItemSlotPurchaseOverlayUi>("Tolvan.ItemSlotPurchaseOverlayUi")
            .Field("Button", &ItemSlotPurchaseOverlayUi::Button)
            .Field("animator", &ItemSlotPurchaseOverlayUi::animator);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
