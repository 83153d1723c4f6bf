/*
 * Fills a drag-menu slot from one buff record: the base class takes the record first, then the
 * icon and the check mark follow from it.
 */
#include "production/ui/DraggableFarmBuffUi.h"

#include "core/Game.h"
#include "economy/records/Price.h"
#include "production/FarmBuffs.h"
#include "ui/drag/DraggableSlotRegistration.h"

namespace tolvan {

void DraggableFarmBuffUi::RegisterType() {
    static const bool registered = [] {
        RegisterDraggableSlot<DraggableFarmBuffUi>("Tolvan.DraggableFarmBuffUi")
            .Field("checkmark", &DraggableFarmBuffUi::checkmark);
        return true;
    }();
    (void)registered;
}

bool DraggableFarmBuffUi::IsAvailable(const FarmBuffDesc& desc) {
    if (Game::FarmBuffs().StoredBuffs.count(desc.id) != 0) return true;
    // An empty ingredient list does not count as free: such a buff gets its mark only from stock.
    return !desc.ingredients.empty() && Game::CanAfford(Price::CreatePrice(desc.ingredients));
}

void DraggableFarmBuffUi::SetDraggable(std::shared_ptr<const FarmBuffDesc> data) {
    DraggableSlotUi::SetDraggable(data);
    // A null record still reaches the base, but icon and mark stay untouched.
    if (!data) return;
    if (icon) {
        icon->SetSprite(data->Icon);
        icon->SetEnabled(true);
    }
    if (engine::GameObject* mark = checkmark.Get()) mark->SetActive(IsAvailable(*data));
}

}  // namespace tolvan
