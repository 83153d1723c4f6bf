/*
 * Carries the previous and the new equipped companion id to the event's listeners, with a text
 * form that names both.
 */
#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>

namespace tolvan {

// The payload of `OnNewCompanionEquipped`.
struct EquippedCompanionChangedNotification {
    int32_t OldCompanionDescId = -1;  // -1 for none
    int32_t NewCompanionDescId = -1;

    std::string ToString() const {
        return fmt::format("OldCompanionDescId: {0}, NewCompanionDescId: {1}", OldCompanionDescId, NewCompanionDescId);
    }
};

}  // namespace tolvan
