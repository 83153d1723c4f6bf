#pragma once

#include <cstdint>

#include "world/IconDesc.h"

namespace tolvan {

enum class ConsumableType : int32_t {
    INSTANT_CROP = 0,
    SET_HAIR_COLOR = 1,
    GAIN_EXTRA_GIFT = 2,
    GAIN_EXTRA_FERTILIZER = 3,
    ADD_BUILDING_TO_STORAGE = 4,
    IGNORE_STORAGE_LIMITATION = 5,
};

// A consumable item's record.
class ConsumableDesc : public IconDesc {
public:
    ConsumableType type = ConsumableType::INSTANT_CROP;
    // For ADD_BUILDING_TO_STORAGE the desc id of the building.
    int32_t param = 0;
};

}  // namespace tolvan
