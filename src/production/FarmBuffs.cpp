#include "production/FarmBuffs.h"

#include "engine/app/Log.h"

namespace tolvan {

void FarmBuffs::Update(const protocol::FarmBuffResponseModule& response) {
    StoredBuffs.clear();
    for (const auto& entry : response.storedBuffs) {
        if (!StoredBuffs.emplace(entry.descId, entry.amount).second) {
            engine::Debug::LogWarningFormat("FarmBuffs: stored buff {} listed twice; keeping the first", entry.descId);
        }
    }
    ActiveBuffs = response.activeBuffs;
}

}  // namespace tolvan
