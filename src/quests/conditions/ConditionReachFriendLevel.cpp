/*
 * Extends the counter's text data with the level to reach, under a key carrying the same suffix as
 * the rest.
 */
#include "quests/conditions/ConditionReachFriendLevel.h"

#include "core/loca/StringPair.h"

namespace tolvan {

void ConditionReachFriendLevel::AddResolverData(std::vector<StringPair>& dynamicData, const std::string& suffix) const {
    CounterCondition::AddResolverData(dynamicData, suffix);
    dynamicData.emplace_back("targetlevel" + suffix, std::to_string(targetLevel), false);
}

}  // namespace tolvan
