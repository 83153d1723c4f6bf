#pragma once

// A harvestable object's record as the server reads it, and the object's harvest state in
// the scene: energy still needed (the full cost until first worked) and uses left.

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "testserver/game/DesignRecords.h"
#include "testserver/game/PlayerState.h"
#include "testserver/game/SceneState.h"
#include "testserver/game/SeededRandom.h"

namespace tolvan::testserver {

class HarvestRecord {
public:
    // Uses of a fresh object whose record sets no count.
    static constexpr int DefaultUses = 3;

    HarvestRecord(const DesignRecords& records, std::int32_t descId);

    // The drop lists of a record: every harvest's, and a fishing spot's for a perfect cast.
    static constexpr const char* PlainDrops = "dropEntries";
    static constexpr const char* PerfectCastDrops = "perfectCastDropEntries";

    bool IsHarvestable() const { return record != nullptr; }
    // A fishing spot: harvested by a cast, not by working it.
    bool IsFishable() const { return fishable; }
    int EnergyCost() const;
    int DurationMs() const;
    int RequiredLevel() const;
    int EnergyOf(const SceneObject& object) const { return object.energyLeft >= 0 ? object.energyLeft : EnergyCost(); }
    // -1: unlimited.
    int UsesOf(const SceneObject& object) const;
    // The owned tool of the record's kind at or above its level; 0 for none.
    std::int32_t OwnedTool(const std::set<std::int32_t>& tools) const;
    // Full storage refuses only objects that can really drop an item.
    bool StorageHasRoom(const PlayerState& player) const;
    std::vector<Amount> RollLoot(SeededRandom& random, const char* drops = PlainDrops) const;
    // Objects with ingredients are worked by giving one of them, not by energy alone.
    bool TakesIngredients() const;
    // The amount of `descId` one harvest takes; none when it is no ingredient of the object.
    std::optional<Amount> Ingredient(std::int32_t descId) const;

private:
    const DesignRecords& records;
    const nlohmann::json* record = nullptr;
    bool fishable = false;
};

}  // namespace tolvan::testserver
