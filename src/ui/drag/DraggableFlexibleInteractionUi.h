#pragma once

// An ingredient slot of the drag menu a harvestable object with ingredients opens: the
// item stays at hand as the dragged record, the slot is locked below the item's unlock
// level, and it shows the owned amount against the amount the interaction needs.

#include <memory>
#include <string>

#include "ui/drag/DraggableSlotUi.h"
#include "world/records/ItemDesc.h"

namespace tolvan {

class DraggableFlexibleInteractionUi : public DraggableSlotUi<ItemDesc> {
public:
    static void RegisterType();

    std::shared_ptr<const ItemDesc> DraggableItemDesc;

    std::string UiElementPrefix() const override { return "flexibleInteractionUi.Ingredient."; }
    void SetDraggable(std::shared_ptr<const ItemDesc> data) override;
    // "owned/required", in the lacking colour while short.
    void SetAmountText(int32_t requiredAmount, int32_t amountOwned);
};

}  // namespace tolvan
