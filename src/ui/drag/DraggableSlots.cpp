// The slot kinds of the drag menu.

#include <string>

#include "core/Game.h"
#include "production/Fertilize.h"
#include "ui/drag/DraggableCropCycleSlotUi.h"
#include "ui/drag/DraggableFertilizeSlotUi.h"
#include "ui/drag/DraggableSlotRegistration.h"
#include "ui/drag/DraggableToolSlotUi.h"
#include "ui/tooltips/TooltipArchetypes.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"

namespace tolvan {

void DraggableToolSlotUi::RegisterType() {
    // The initializer of the static runs once, so later calls do not register the type again.
    static const bool registered = [] {
        RegisterDraggableSlot<DraggableToolSlotUi>("Tolvan.DraggableToolSlotUi");
        return true;
    }();
    (void)registered;
}

void DraggableToolSlotUi::SetDraggable(std::shared_ptr<const ToolDesc> data) {
    DraggableSlotUi::SetDraggable(data);
    // Tools have no level check here: any record unlocks the slot, and a null one leaves icon and
    // state as they were.
    if (data) SetState(SlotState::Unlocked, data->Icon);
}

void DraggableCropCycleSlotUi::RegisterType() {
    static const bool registered = [] {
        RegisterDraggableSlot<DraggableCropCycleSlotUi>("Tolvan.DraggableCropCycleSlotUi");
        return true;
    }();
    (void)registered;
}

void DraggableCropCycleSlotUi::SetDraggable(std::shared_ptr<const CropCycleDesc> data) {
    DraggableSlotUi::SetDraggable(data);
    // With a requirement of 5, level 4 locks the slot and level 5 unlocks it; while no player
    // level is installed, it counts as 0.
    if (data) SetState(StateForLevel(data->levelRequirement), data->Icon);
    // Runs for locked crops as well, so a slot that cannot be dragged still gets its tooltip.
    SetupTooltip();
}

void DraggableCropCycleSlotUi::SetupTooltip() {
    const std::shared_ptr<const CropCycleDesc> cycle = GetDraggable();
    if (!cycle || !icon || !TooltipUi::CanCreate()) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform());
    TooltipHelper::SetupTooltip(
        TooltipUi::GetInstance(), rect,
        [cycle] {
            // The panel is looked up again when the callback runs, so no raw pointer to it is
            // stored; the captured record stays alive with the callback.
            if (TooltipUi* panel = TooltipUi::GetInstance()) TooltipArchetypes::AsDescriptionTooltip(panel, cycle.get());
        },
        {}, TooltipSide::Top);
}

void DraggableFertilizeSlotUi::RegisterType() {
    static const bool registered = [] {
        RegisterDraggableSlot<DraggableFertilizeSlotUi>("Tolvan.DraggableFertilizeSlotUi");
        return true;
    }();
    (void)registered;
}

void DraggableFertilizeSlotUi::SetDraggable(std::shared_ptr<const FertilizeConfigDesc> data) {
    DraggableSlotUi::SetDraggable(data);
    if (!data) return;
    // The count is read at this call and the class has no listener for it, so a new count shows
    // only after the slot is set again.
    const int32_t available = Game::Fertilize().AvailableFertilizers;
    if (productionAmountText) productionAmountText->SetText(std::to_string(available));
    // A count of 1 still allows a drag, 0 locks the slot.
    SetState(available > 0 ? SlotState::Unlocked : SlotState::Locked, data->Icon);
}

}  // namespace tolvan
