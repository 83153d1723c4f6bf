#pragma once

// A seed slot of a plot's planting menu: the crop cycle's icon; below its level the slot is
// greyed and cannot be dragged, so the player sees the next crop to unlock.

#include <memory>
#include <string>

#include "buildings/records/CropCycleDesc.h"
#include "ui/drag/DraggableSlotUi.h"

namespace tolvan {

class DraggableCropCycleSlotUi : public DraggableSlotUi<CropCycleDesc> {
public:
    static void RegisterType();

    std::string UiElementPrefix() const override { return "PlantingUi.Cycle."; }
    void SetDraggable(std::shared_ptr<const CropCycleDesc> data) override;

private:
    // A hold on the seed shows its grow time, the owned crop and the price, or the level it
    // needs.
    void SetupTooltip();
};

}  // namespace tolvan
