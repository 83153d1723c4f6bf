/*
 * Formats an item for the log, with "null" for an empty slot's name.
 */
#include "production/Item.h"

#include <functional>

#include "world/records/ItemDesc.h"

namespace tolvan {

std::string Item::ToString() const {
    // Hashed from the address, so a copy logs another id although IsSame holds.
    const std::size_t uniqueId = std::hash<const Item*>{}(this);
    return "[Item] (name=" + (Desc != nullptr ? Desc->name : std::string("null")) + ", index=" + std::to_string(Index) +
           ", stackSize=" + std::to_string(StackSize) + ", uniqueId=" + std::to_string(uniqueId) + ")";
}

}  // namespace tolvan
