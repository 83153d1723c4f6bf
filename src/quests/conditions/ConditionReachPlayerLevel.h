#pragma once

#include <cstdint>

#include "quests/records/ConditionKind.h"

namespace tolvan {

// The player's level to be reached.
class ConditionReachPlayerLevel final
    : public ConditionKind<CounterNoTargetCondition, ConditionTypes::ReachPlayerLevel, QuickHelpSupport::Action> {
public:
    int32_t targetLevel = 0;

    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.reach_player_level"; }
    // The count, the level ("targetlevel"), and the player-experience record's id and name.
    void AddResolverData(std::vector<StringPair>& dynamicData, const std::string& suffix) const override;
};

}  // namespace tolvan
