#pragma once

// The part of a quest record the client reads so far: its conditions, of which an
// "ObjectsInsideArea" one names the area its objects are brought into, each with how
// often it has to be done and the text that may stand for its objective; its giver; and
// the rewards of the finished quest; a tutorial quest's template.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "world/desc/DescAmount.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

struct QuestConditionDesc {
    static constexpr const char* ObjectsInsideArea = "ObjectsInsideArea";
    // Goods held in the storage or the wallet: an order's goods.
    static constexpr const char* ItemSilo = "ItemSilo";

    std::string type;
    int32_t areaDescId = 0;
    // The desc the objective is about (the goods of an item-silo condition).
    int32_t targetDescId = 0;
    // An optional text key that replaces the objective text; empty for none.
    std::string conditionLoca;
    int32_t targetCount = 0;
};

// The kind of a quest; its number is the sheet's and the server's.
enum class QuestTypes : int32_t { NPC = 0, Order = 1, Shipment = 2, Map = 3, Tutorial = 4, Minigame = 5, Daily = 6, Journal = 7 };

class QuestDesc : public ObjDesc {
public:
    static void RegisterType();

    // Also the sub-folder its record is imported into.
    QuestTypes questType = QuestTypes::NPC;

    std::vector<QuestConditionDesc> conditions;
    // The quest giver; -1 for none.
    int32_t npcDescId = -1;
    std::vector<DescAmount> rewards;
    // How much an order adds to a running event's order bonus; 0 for none.
    int32_t eventRewardPoolDropAmount = 0;
    // A tutorial quest's tutorial: the template of its add-on and steps; empty for others.
    engine::Template prefab;
    // A journal chapter's double page; empty for others.
    engine::Template chapterUi;

    // The goods the quest asks for: one entry per item-silo condition, in condition order.
    std::vector<DescAmount> GetRequiredItems() const;

    // The sum of the conditions' targets.
    int TargetProgress() const;

    // Every condition's counter in `progress` has reached its target; a counter the
    // server did not send counts as 0. True for a quest without conditions.
    bool AllConditionsMet(std::span<const int32_t> progress) const;
};

}  // namespace tolvan
