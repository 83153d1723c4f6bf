#pragma once

#include <cstdint>

#include "quests/records/ConditionKind.h"
#include "world/desc/ToolRequirement.h"

namespace tolvan {

// A tool of one type to be upgraded to a level.
class ConditionUpgradeTool final
    : public ConditionKind<CounterCondition, ConditionTypes::UpgradeTool, QuickHelpSupport::Action> {
public:
    ::tolvan::ToolType toolType{};
    int32_t targetLevel = 0;

    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.upgradetool"; }
    // The count, the level ("targetlevel") and the tool the player upgrades from, one level
    // below the target, when the design data has it.
    void AddResolverData(std::vector<StringPair>& dynamicData, const std::string& suffix) const override;
};

}  // namespace tolvan
