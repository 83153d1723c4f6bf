#pragma once

// The fertilizer slot: it shows how many fertilizers are left and refuses drags without one.

#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "ui/drag/DraggableSlotUi.h"
#include "world/records/FertilizeConfigDesc.h"

namespace tolvan {

class DraggableFertilizeSlotUi : public DraggableSlotUi<FertilizeConfigDesc> {
public:
    static void RegisterType();

    engine::Handle<engine::Text> productionAmountText;

    std::string UiElementPrefix() const override { return "FertilizeUi.Fertilize."; }
    void SetDraggable(std::shared_ptr<const FertilizeConfigDesc> data) override;
};

}  // namespace tolvan
