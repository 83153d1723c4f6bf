/*
 * Copies server lists into client containers, either entry by entry or keyed by desc id.
 */
#include "world/design/DescAmountLists.h"

#include "core/DuplicateEntries.h"
#include "protocol/DescAmountModule.h"

namespace tolvan {

std::vector<DescAmount> ToDescAmounts(const protocol::List<protocol::DescAmountModule>& entries) {
    std::vector<DescAmount> result;
    result.reserve(entries.size());
    for (const auto& entry : entries) result.emplace_back(entry.descId, entry.amount);
    return result;
}

std::map<int32_t, int32_t> ToAmountMap(const protocol::List<protocol::DescAmountModule>& entries, const char* owner) {
    std::map<int32_t, int32_t> result;
    DuplicateEntries duplicates(owner, "desc");
    for (const auto& entry : entries) {
        // emplace leaves an existing key untouched: (7, 10) followed by (7, 3) keeps 10 and notes
        // 7 for the single report after the loop.
        if (!result.emplace(entry.descId, entry.amount).second) duplicates.Add(entry.descId);
    }
    duplicates.Report();
    return result;
}

}  // namespace tolvan
