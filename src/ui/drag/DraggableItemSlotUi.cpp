/*
 * Fills an item slot in two steps: SetDraggable binds the record with its icon and lock, and
 * SetCraftingData binds the ingredient whose stored amount is shown. From then on each storage
 * event rewrites the amount text. Before the second step the event handler and the tooltip setup
 * return early, so a slot without an ingredient can stay subscribed.
 */
#include "ui/drag/DraggableItemSlotUi.h"

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "ui/drag/DraggableSlotRegistration.h"
#include "ui/drag/SlotAmountText.h"
#include "ui/tooltips/TooltipArchetypes.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"

namespace tolvan {

void DraggableItemSlotUi::RegisterType() {
    static const bool registered = [] {
        RegisterDraggableSlot<DraggableItemSlotUi>("Tolvan.DraggableItemSlotUi")
            .Field("labelActiveColor", &DraggableItemSlotUi::labelActiveColor)
            .Field("labelLockedColor", &DraggableItemSlotUi::labelLockedColor);
        return true;
    }();
    (void)registered;
}

void DraggableItemSlotUi::SetDraggable(std::shared_ptr<const ItemDesc> data) {
    DraggableSlotUi::SetDraggable(data);
    if (!data) return;
    SetState(StateForLevel(data->unlockLevel), data->Icon);
    // Reads the slotState that SetState has just written, so it has to come after it.
    if (productionAmountText)
        productionAmountText->SetColor(slotState == SlotState::Unlocked ? labelActiveColor : labelLockedColor);
}

void DraggableItemSlotUi::SetCraftingData(const DescAmount& ingredient) {
    craftingIngredient = ingredient;
    // Called directly so the text is right at once and not only after the next storage event; 3 in
    // storage for a need of 5 goes to the helper as 3, 5.
    OnStorageChanged();
    SetupTooltip();
}

void DraggableItemSlotUi::OnStorageChanged() {
    if (!craftingIngredient) return;
    SlotAmountText::ShowOwnedOfRequired(productionAmountText.Get(), Game::GetOwnedAmount(craftingIngredient->descId),
                                        craftingIngredient->amount);
}

void DraggableItemSlotUi::SetupTooltip() {
    if (!craftingIngredient || !icon || !TooltipUi::CanCreate()) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform());
    // Copied for the callback, which then does not reach back into the slot.
    const DescAmount ingredient = *craftingIngredient;
    TooltipHelper::SetupTooltip(
        TooltipUi::GetInstance(), rect,
        [ingredient] {
            if (TooltipUi* panel = TooltipUi::GetInstance()) TooltipArchetypes::AsIngredientTooltip(panel, ingredient);
        },
        {}, TooltipSide::Top);
}

void DraggableItemSlotUi::OnSubscribe() {
    Game::EventBus().Listen<TolvanEvent::StorageDataChanged>(this, &DraggableItemSlotUi::OnStorageChanged);
}

void DraggableItemSlotUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::StorageDataChanged>(this, &DraggableItemSlotUi::OnStorageChanged);
}

}  // namespace tolvan
