/*
 * Holds the stored and active buffs of the last server message and works out on demand which still
 * run. The type and magnitude queries both go through ActiveBuffs, which looks up each buff's
 * record and compares its end with the server clock. A buff therefore stops counting without a
 * timer or a further message, and no result is kept between calls.
 */
#include "production/FarmBuffs.h"

#include "core/DuplicateEntries.h"
#include "engine/app/Log.h"
#include "net/time/ServerTime.h"
#include "production/records/FarmBuffDesc.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {

// Null both before the front end exists and for an unknown id, so callers must test the result.
std::shared_ptr<FarmBuffDesc> FindBuffDesc(int32_t descId) {
    if (!FrontEnd::IsInstantiated()) return nullptr;
    return FrontEnd::Instance()->DesignDB().GetById<FarmBuffDesc>(descId);
}

}  // namespace

void FarmBuffs::Update(const protocol::FarmBuffResponseModule& response) {
    StoredBuffs.clear();
    // As the storage: a buff listed twice counts its last amount.
    DuplicateEntries duplicates("FarmBuffs", "stored buff", DuplicateEntries::Keep::Last);
    for (const auto& entry : response.storedBuffs) {
        if (!StoredBuffs.insert_or_assign(entry.descId, entry.amount).second) duplicates.Add(entry.descId);
    }
    duplicates.Report();
    // Replaced whole, so an empty list from the server ends every buff.
    active.assign(response.activeBuffs.begin(), response.activeBuffs.end());
}

std::vector<protocol::FarmBuffModule> FarmBuffs::ActiveBuffs() const {
    std::vector<protocol::FarmBuffModule> running;
    const int64_t now = ServerTime::GetCurrentServerTime();
    for (const auto& buff : active) {
        const auto desc = FindBuffDesc(buff.descId);
        if (!desc) {
            engine::Debug::LogError("Invalid FarmBuffDesc with descId '" + std::to_string(buff.descId) +
                                    "' sent by server");
            continue;
        }
        // The end itself is excluded: a start of 1000 with a duration of 5000 runs at 5999 and no
        // longer at 6000.
        if (buff.startTime + desc->DurationInMs() > now) running.push_back(buff);
    }
    return running;
}

bool FarmBuffs::isBuffTypeActive(FarmBuffType type) const {
    for (const auto& buff : ActiveBuffs()) {
        const auto desc = FindBuffDesc(buff.descId);
        if (desc && desc->type == type) return true;
    }
    return false;
}

float FarmBuffs::GetMagnitude(FarmBuffType type) const {
    float sum = 0.0f;
    for (const auto& buff : ActiveBuffs()) {
        const auto desc = FindBuffDesc(buff.descId);
        // Magnitudes are percentages and add up rather than multiply: two buffs of 50 give 1.0.
        if (desc && desc->type == type) sum += static_cast<float>(desc->magnitude) / 100.0f;
    }
    return sum;
}

}  // namespace tolvan
