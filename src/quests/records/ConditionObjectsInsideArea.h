#pragma once

#include <cstdint>

#include "quests/records/ConditionKind.h"

namespace tolvan {

// Objects of one kind to be brought into one area of the scene.
class ConditionObjectsInsideArea final
    : public ConditionKind<CounterCondition, ConditionTypes::ObjectsInsideArea, QuickHelpSupport::NoAction> {
public:
    int32_t objectDescId = 0;
    int32_t areaDescId = 0;

    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.bringtolocation"; }
    // The count, the object's id and name, and the area's name ("areaname").
    void AddResolverData(std::vector<StringPair>& dynamicData, const std::string& suffix) const override;
};

}  // namespace tolvan
