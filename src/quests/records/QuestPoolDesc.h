#pragma once

// The pools the server draws map-quest and orderboard quests from. The client loads them
// with the rest of the design data and reads none of their fields.

#include <cstdint>
#include <vector>

#include "world/desc/ObjDesc.h"

namespace tolvan {

struct LinearQuestEntry {
    int32_t descId = 0;
    int32_t prerequisiteDescId = 0;
    int32_t minReputationLevel = 0;
};

struct WeightedDesc {
    int32_t descId = 0;
    float weight = 0.0f;
};

struct SinkQuestEntry : WeightedDesc {
    int32_t requiredStockDescId = 0;
    int32_t requiredStockAmount = 0;
};

class QuestPoolDesc : public ObjDesc {
protected:
    QuestPoolDesc() = default;
};

class QuestPoolLinearDesc : public QuestPoolDesc {
public:
    std::vector<LinearQuestEntry> quests;
};

class QuestPoolRandomDesc : public QuestPoolDesc {
public:
    std::vector<WeightedDesc> quests;
    bool canDecline = false;
};

class QuestPoolSinkDesc : public QuestPoolDesc {
public:
    std::vector<SinkQuestEntry> quests;
};

// Registers the pools and their entries for the design data.
void RegisterQuestPoolTypes();

}  // namespace tolvan
