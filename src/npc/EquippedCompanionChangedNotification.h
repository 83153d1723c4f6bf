#pragma once

#include <cstdint>

namespace tolvan {

// The payload of `OnNewCompanionEquipped`.
struct EquippedCompanionChangedNotification {
    int32_t OldCompanionDescId = -1;  // -1 for none
    int32_t NewCompanionDescId = -1;
};

}  // namespace tolvan
