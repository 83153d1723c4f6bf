/*
 * Presents a recipe through its result: icon and amount come from the result, the lock from the
 * recipe's own level. Icon, greying and drag refusal are set here one by one instead of through
 * SetState, so a change to SetState does not reach recipe slots.
 */
#include "ui/drag/DraggableRecipeSlotUi.h"

#include "core/loca/LocalizableString.h"
#include "ui/drag/DraggableSlotRegistration.h"
#include "ui/tooltips/TooltipArchetypes.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/records/ItemDesc.h"

namespace tolvan {

void DraggableRecipeSlotUi::RegisterType() {
    static const bool registered = [] {
        RegisterDraggableSlot<DraggableRecipeSlotUi>("Tolvan.DraggableRecipeSlotUi");
        return true;
    }();
    (void)registered;
}

void DraggableRecipeSlotUi::SetDraggable(std::shared_ptr<const RecipeDesc> data) {
    DraggableSlotUi::SetDraggable(data);
    if (!data) return;
    const auto result = data->GetResultDesc();
    if (icon) {
        icon->SetSprite(result ? result->Icon : nullptr);
        icon->SetEnabled(true);
    }
    // Clears any earlier greying, since below only a locked recipe sets it; without this a slot
    // refilled with an unlocked recipe would stay grey.
    SetDesaturation(0.0f);
    const int32_t amount = data->result.amount;
    // An amount of 1 hides the text; 3 shows "production.amount" with 3 passed as its amount.
    if (amount > 1)
        ShowAmountText(true, LocalizableString::Get("production.amount",
                                                    ResolverData({StringPair("amount", std::to_string(amount), false)})));
    else ShowAmountText(false);
    const bool locked = StateForLevel(data->levelRequirement) == SlotState::Locked;
    DraggingDisabled = locked;
    slotState = locked ? SlotState::Locked : SlotState::Unlocked;
    if (locked) SetDesaturation(1.0f);
    SetupTooltip();
}

void DraggableRecipeSlotUi::SetupTooltip() {
    if (!draggable || !icon || !TooltipUi::CanCreate()) return;
    // The callback holds this shared pointer, which keeps the recipe alive as long as the callback
    // exists.
    std::shared_ptr<const RecipeDesc> recipe = draggable;
    TooltipHelper::SetupTooltip(TooltipUi::GetInstance(), dynamic_cast<engine::RectTransform*>(icon->transform()),
                                [recipe] {
                                    if (TooltipUi* panel = TooltipUi::GetInstance())
                                        TooltipArchetypes::AsRecipeTooltip(panel, recipe.get());
                                });
}

}  // namespace tolvan
