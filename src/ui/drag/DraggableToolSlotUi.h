#pragma once

// The slot of the tool a ready crop needs.

#include <memory>
#include <string>

#include "ui/drag/DraggableSlotUi.h"
#include "world/records/ToolDesc.h"

namespace tolvan {

class DraggableToolSlotUi : public DraggableSlotUi<ToolDesc> {
public:
    static void RegisterType();

    std::string UiElementPrefix() const override { return "ToolUi.Tool."; }
    void SetDraggable(std::shared_ptr<const ToolDesc> data) override;
};

}  // namespace tolvan
