#pragma once

#include <cstdint>

namespace tolvan {

enum class ToolType : int32_t {
    NONE = 0,
    HANDS = 1,
    AXE = 2,
    PICKAXE = 3,
    SICKLE = 4,
    SHOVEL = 5,
    NET = 6,
    BUCKET = 7,
    FISHING_ROD = 8,
    SEEDBASKET = 9,
    WATERINGCAN = 10,
    FRUITBASKET = 11,
};

// A tool of at least a level, needed to obtain something.
class ToolRequirement {
public:
    ToolRequirement() = default;
    ToolRequirement(ToolType toolType_, int32_t toolLevel_) : toolType(toolType_), toolLevel(toolLevel_) {}

    ToolType toolType = ToolType::NONE;
    int32_t toolLevel = 0;
};

}  // namespace tolvan
