/*
 * Supplies the text data for a player-level objective: the counter's entries, the target level,
 * and the experience record's id and name.
 */
#include "quests/conditions/ConditionReachPlayerLevel.h"

#include "core/loca/StringPair.h"
#include "quests/conditions/DesignLookup.h"
#include "economy/records/ExperienceDesc.h"

namespace tolvan {

void ConditionReachPlayerLevel::AddResolverData(std::vector<StringPair>& dynamicData, const std::string& suffix) const {
    CounterCondition::AddResolverData(dynamicData, suffix);
    dynamicData.emplace_back("targetlevel" + suffix, std::to_string(targetLevel), false);
    DesignDB* database = conditions::Database();
    const auto experience = database != nullptr ? database->PlayerExpDesc() : nullptr;
    // Without design data or the record, the text still gets its count and level; just the id and
    // name are left out.
    if (experience == nullptr) return;
    dynamicData.emplace_back("conditiondescid" + suffix, std::to_string(experience->id), false);
    dynamicData.emplace_back("conditionname" + suffix, experience->locaName, true);
}

}  // namespace tolvan
