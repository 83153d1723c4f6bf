#pragma once

#include <cstdint>
#include <string>

namespace tolvan {

// The payload of `OnNewCompanionEquipped`.
struct EquippedCompanionChangedNotification {
    int32_t OldCompanionDescId = -1;  // -1 for none
    int32_t NewCompanionDescId = -1;

    std::string ToString() const {
        return "OldCompanionDescId: " + std::to_string(OldCompanionDescId) +
               ", NewCompanionDescId: " + std::to_string(NewCompanionDescId);
    }
};

}  // namespace tolvan
