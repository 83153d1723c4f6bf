#pragma once

// The fertilizer slot: it shows how many fertilizers are left and, without one, is greyed and
// refuses drags.

#include <memory>
#include <string>

#include "ui/drag/DraggableSlotUi.h"
#include "world/records/FertilizeConfigDesc.h"

namespace tolvan {

class DraggableFertilizeSlotUi : public DraggableSlotUi<FertilizeConfigDesc> {
public:
    static void RegisterType();

    std::string UiElementPrefix() const override { return "FertilizeUi.Fertilize."; }
    void SetDraggable(std::shared_ptr<const FertilizeConfigDesc> data) override;
};

}  // namespace tolvan
