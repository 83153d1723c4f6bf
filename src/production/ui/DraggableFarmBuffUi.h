#pragma once

// A buff slot of the farm-buff window's drag menu: the buff's icon, and a check mark while
// the buff can be activated now (it is in stock, or its ingredients are at hand).

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "production/records/FarmBuffDesc.h"
#include "ui/drag/DraggableSlotUi.h"

namespace tolvan {

class DraggableFarmBuffUi : public DraggableSlotUi<FarmBuffDesc> {
public:
    static void RegisterType();

    engine::Handle<engine::GameObject> checkmark;

    std::string UiElementPrefix() const override { return "FarmBuffs.FarmBuff."; }
    void SetDraggable(std::shared_ptr<const FarmBuffDesc> data) override;
    // Whether the buff could be activated without buying anything.
    static bool IsAvailable(const FarmBuffDesc& desc);
};

}  // namespace tolvan
