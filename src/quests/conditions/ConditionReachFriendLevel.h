#pragma once

#include <cstdint>

#include "quests/records/ConditionKind.h"

namespace tolvan {

// A friendship level to be reached with a friend.
class ConditionReachFriendLevel final
    : public ConditionKind<CounterNoTargetCondition, ConditionTypes::ReachFriendLevel, QuickHelpSupport::NoAction> {
public:
    int32_t targetLevel = 0;

    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.reach_friend_level"; }
    // The count and the level ("targetlevel").
    void AddResolverData(std::vector<StringPair>& dynamicData, const std::string& suffix) const override;
};

}  // namespace tolvan
