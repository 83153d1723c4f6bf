/*
 * Adds to a reward's amount without overflow and prints its fields for logs.
 */
#include "economy/RewardData.h"

#include <algorithm>
#include <limits>

namespace tolvan {

// The sum is formed in 64 bits, where two int32 values cannot overflow, then clamped: 2147483647
// plus 1 stays 2147483647.
void RewardData::AddAmount(int32_t n) {
    amount = static_cast<int32_t>(std::clamp<int64_t>(int64_t{amount} + n, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
}

std::string RewardData::ToString() const {
    // A reward may lack its design record.
    const std::string name = desc != nullptr ? desc->descName() : std::string("null");
    return "RewardData { Name: " + name + ", Amount: " + std::to_string(amount) +
           ", SourceObjId: " + std::to_string(sourceObjectId) + ", ReplaceDescId: " + std::to_string(replacedDescId) +
           ", RewardEffectDataDescId: " + std::to_string(rewardEffectDataDescId) +
           ", SlotIndex: " + std::to_string(slotIndex) + " }";
}

}  // namespace tolvan
