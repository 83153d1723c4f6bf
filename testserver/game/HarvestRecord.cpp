/*
 * Answers what a harvest costs, needs and yields from one design record, looked up once on
 * construction. A record of another type counts as none, and the queries then fall back to neutral
 * answers such as zero cost, no tool and no loot. Only the loot roll draws from the random stream.
 */
#include "testserver/game/HarvestRecord.h"

namespace tolvan::testserver {

// Keeps a reference to the records and a pointer to the found one, so the records must outlive
// this object.
HarvestRecord::HarvestRecord(const DesignRecords& records_, std::int32_t descId) : records(records_) {
    const nlohmann::json* found = descId != 0 ? records.Find(descId) : nullptr;
    const std::string type = found != nullptr ? found->value("$type", std::string()) : std::string();
    fishable = type == "Tolvan.FishableObjDesc";
    if (type == "Tolvan.HarvestableObjDesc" || type == "Tolvan.CoopHarvestableObjDesc" || fishable) record = found;
}

int HarvestRecord::EnergyCost() const { return record != nullptr ? record->value("energyCost", 0) : 0; }
int HarvestRecord::DurationMs() const { return record != nullptr ? record->value("harvestDuration", 0) : 0; }
int HarvestRecord::RequiredLevel() const { return record != nullptr ? record->value("requiredPlayerLevel", 0) : 0; }

bool HarvestRecord::TakesIngredients() const {
    return record != nullptr && !record->value("ingredients", nlohmann::json::array()).empty();
}

// An ingredient listed without an amount comes back as amount 0, which differs from the empty
// result for an object that is no ingredient.
std::optional<Amount> HarvestRecord::Ingredient(std::int32_t descId) const {
    if (record == nullptr) return std::nullopt;
    for (const nlohmann::json& entry : record->value("ingredients", nlohmann::json::array()))
        if (entry.value("descId", 0) == descId) return Amount{descId, entry.value("amount", 0)};
    return std::nullopt;
}

int HarvestRecord::UsesOf(const SceneObject& object) const {
    // -1 in the scene means never worked: the record's count, or the default without one.
    if (object.harvestsLeft >= 0) return object.harvestsLeft;
    const int count = record != nullptr ? record->value("maxInteractionCount", 0) : 0;
    return count > 0 ? count : DefaultUses;
}

std::int32_t HarvestRecord::OwnedTool(const std::set<std::int32_t>& tools) const {
    if (record == nullptr) return 0;
    // The defaults differ on purpose: a tool without a type reads as -1 and so cannot match a
    // record without one, which reads as 0.
    const int kind = record->value("toolType", 0);
    const int level = record->value("toolLevel", 0);
    std::int32_t best = 0;
    int bestLevel = -1;
    for (const std::int32_t toolId : tools) {
        const nlohmann::json* tool = records.Find(toolId);
        if (tool == nullptr || tool->value("toolType", -1) != kind) continue;
        const int owned = tool->value("toolLevel", 0);
        // Picks the highest level that is enough; on a tie the lower id stays, as the set is
        // walked in ascending order. For a needed level 2 and owned levels 1, 3 and 3, the first 3
        // wins.
        if (owned >= level && owned > bestLevel) {
            best = toolId;
            bestLevel = owned;
        }
    }
    return best;
}

bool HarvestRecord::StorageHasRoom(const PlayerState& player) const {
    if (player.StorageUsed() < player.StorageCapacity || record == nullptr) return true;
    for (const nlohmann::json& entry : record->value("dropEntries", nlohmann::json::array())) {
        const nlohmann::json* drop = records.Find(entry.value("descId", 0));
        const bool item = drop != nullptr && drop->value("$type", std::string()) == "Tolvan.ItemDesc";
        const int most = entry.value("maxAmount", 0);
        // The weight and amount conditions mirror those of RollLoot and must change with them, or
        // storage would be judged by drops that cannot occur.
        if (item && entry.value("weight", 0.0f) > 0.0f && most >= 1 && most >= entry.value("minAmount", 0)) return false;
    }
    return true;
}

std::vector<Amount> HarvestRecord::RollLoot(SeededRandom& random, const char* drops) const {
    std::vector<Amount> loot;
    if (record == nullptr) return loot;
    for (const nlohmann::json& entry : record->value(drops, nlohmann::json::array())) {
        const int least = entry.value("minAmount", 0);
        const int most = entry.value("maxAmount", 0);
        // A skipped entry draws no number, so a change to this condition shifts the later results
        // of the same seed.
        if (entry.value("weight", 0.0f) <= 0.0f || most < 1 || most < least) continue;
        // Each entry is rolled on its own, the weight serving only as an on-off switch. Amounts 2
        // to 5 are four choices, hence the + 1; a least amount of 0 can roll nothing, which is
        // left out below.
        const int amount = least + random.Below(most - least + 1);
        if (amount > 0) loot.push_back(Amount{entry.value("descId", 0), amount});
    }
    return loot;
}

}  // namespace tolvan::testserver
