/*
 * Fills an ingredient slot from its item record, with the lock taken from the record's level, and
 * writes the amounts its caller passes in.
 */
#include "ui/drag/DraggableFlexibleInteractionUi.h"

#include "ui/drag/DraggableSlotRegistration.h"
#include "ui/drag/SlotAmountText.h"

namespace tolvan {

void DraggableFlexibleInteractionUi::RegisterType() {
    static const bool registered = [] {
        RegisterDraggableSlot<DraggableFlexibleInteractionUi>("Tolvan.DraggableFlexibleInteractionUi");
        return true;
    }();
    (void)registered;
}

void DraggableFlexibleInteractionUi::SetDraggable(std::shared_ptr<const ItemDesc> data) {
    DraggableSlotUi::SetDraggable(data);
    DraggableItemDesc = data;
    if (data) SetState(StateForLevel(data->unlockLevel), data->Icon);
}

void DraggableFlexibleInteractionUi::SetAmountText(int32_t requiredAmount, int32_t amountOwned) {
    // The helper takes the owned amount first, the reverse of this method's parameters; both are
    // int32_t, so a mix-up would still compile.
    SlotAmountText::ShowOwnedOfRequired(productionAmountText.Get(), amountOwned, requiredAmount);
}

}  // namespace tolvan
