#include "production/FarmBuffs.h"

#include "core/DuplicateEntries.h"

namespace tolvan {

void FarmBuffs::Update(const protocol::FarmBuffResponseModule& response) {
    StoredBuffs.clear();
    DuplicateEntries duplicates("FarmBuffs", "stored buff");
    for (const auto& entry : response.storedBuffs) {
        if (!StoredBuffs.emplace(entry.descId, entry.amount).second) duplicates.Add(entry.descId);
    }
    duplicates.Report();
    ActiveBuffs = response.activeBuffs;
}

}  // namespace tolvan
