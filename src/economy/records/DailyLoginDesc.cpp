/*
 * Picks the calendar entry for a zero-based day number, from the unique list first and then from
 * the repeating one.
 */
#include "economy/records/DailyLoginDesc.h"

namespace tolvan {

const DailyLoginEntry* DailyLoginDesc::GetRewardForDay(int32_t day) const {
    if (day < 0) return nullptr;
    const auto index = static_cast<std::size_t>(day);
    if (index < uniqueEntries.size()) return &uniqueEntries[index];
    if (repeatingEntries.empty()) return nullptr;
    // The unique days are not subtracted: with 7 unique and 3 repeating entries, day 7 gives 7 % 3
    // = 1, the second repeating entry.
    return &repeatingEntries[index % repeatingEntries.size()];
}

}  // namespace tolvan
