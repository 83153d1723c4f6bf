// The slot kinds of the drag menu.

#include <string>

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "production/Fertilize.h"
#include "ui/drag/DraggableFertilizeSlotUi.h"
#include "ui/drag/DraggableToolSlotUi.h"

namespace tolvan {

namespace {

template <typename Slot>
auto RegisterSlot(const char* name) {
    Draggable2D::RegisterType();
    return engine::TypeRegistry::Register<Slot>(name)
        .template Base<Draggable2D>()
        .Field("icon", static_cast<engine::Handle<engine::Image> Slot::*>(&Slot::icon))
        .Field("iconCanvasGroup", static_cast<engine::Handle<engine::CanvasGroup> Slot::*>(&Slot::iconCanvasGroup));
}

}  // namespace

void DraggableToolSlotUi::RegisterType() {
    static const bool registered = [] {
        RegisterSlot<DraggableToolSlotUi>("Tolvan.DraggableToolSlotUi");
        return true;
    }();
    (void)registered;
}

void DraggableToolSlotUi::SetDraggable(std::shared_ptr<const ToolDesc> data) {
    DraggableSlotUi::SetDraggable(data);
    if (data) SetState(SlotState::Unlocked, data->Icon);
}

void DraggableFertilizeSlotUi::RegisterType() {
    static const bool registered = [] {
        RegisterSlot<DraggableFertilizeSlotUi>("Tolvan.DraggableFertilizeSlotUi")
            .Field("productionAmountText", &DraggableFertilizeSlotUi::productionAmountText);
        return true;
    }();
    (void)registered;
}

void DraggableFertilizeSlotUi::SetDraggable(std::shared_ptr<const FertilizeConfigDesc> data) {
    DraggableSlotUi::SetDraggable(data);
    if (!data) return;
    const int32_t available = Game::Fertilize().AvailableFertilizers;
    if (productionAmountText) productionAmountText->SetText(std::to_string(available));
    SetState(available > 0 ? SlotState::Unlocked : SlotState::Locked, data->Icon);
}

}  // namespace tolvan
