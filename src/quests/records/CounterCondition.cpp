/*
 * Turns a counted objective into placeholder values for its texts, and reads the count and target
 * id back through the base type. The target version runs the counter version first, so count, id
 * and name share one suffix.
 */
#include "quests/records/CounterCondition.h"

#include "core/loca/StringPair.h"
#include "world/desc/IStaticData.h"

namespace tolvan {

void CounterCondition::AddResolverData(std::vector<StringPair>& dynamicData, const std::string& suffix) const {
    dynamicData.emplace_back("conditioncount" + suffix, std::to_string(targetCount), false);
}

const std::string& CounterCondition::NameFor(const ObjDesc& desc, int32_t count) {
    // A count of 1 or 0 takes the singular key, as does a desc without plural names.
    return desc.SupportsPlural() && count > 1 ? desc.locaNamePlural : desc.locaName;
}

void CounterTargetCondition::AddResolverData(std::vector<StringPair>& dynamicData, const std::string& suffix) const {
    CounterCondition::AddResolverData(dynamicData, suffix);
    dynamicData.emplace_back("conditiondescid" + suffix, std::to_string(targetDescId), false);
    IStaticData* data = IStaticData::Reach("CounterTargetCondition");
    if (const auto desc = data != nullptr ? data->GetById(targetDescId) : nullptr)
        dynamicData.emplace_back("conditionname" + suffix, NameFor(*desc, targetCount), true);
}

int32_t TargetCountOf(const Condition* condition) {
    // The cast of a null condition gives null too, so both cases end at 0.
    const auto* counter = dynamic_cast<const CounterCondition*>(condition);
    return counter != nullptr ? counter->targetCount : 0;
}

int32_t TargetDescIdOf(const Condition* condition) {
    const auto* target = dynamic_cast<const CounterTargetCondition*>(condition);
    return target != nullptr ? target->targetDescId : 0;
}

}  // namespace tolvan
