#include "quests/records/ConditionObjectsInsideArea.h"

#include "core/loca/StringPair.h"
#include "world/desc/IStaticData.h"

namespace tolvan {

void ConditionObjectsInsideArea::AddResolverData(std::vector<StringPair>& dynamicData,
                                                 const std::string& suffix) const {
    CounterCondition::AddResolverData(dynamicData, suffix);
    dynamicData.emplace_back("conditiondescid" + suffix, std::to_string(objectDescId), false);
    IStaticData* data = IStaticData::Reach("ConditionObjectsInsideArea");
    if (data == nullptr) return;
    if (const auto object = data->GetById(objectDescId))
        dynamicData.emplace_back("conditionname" + suffix, NameFor(*object, targetCount), true);
    // An area record has no name key of its own: its asset name is the text key.
    if (const auto area = data->GetById(areaDescId)) dynamicData.emplace_back("areaname" + suffix, area->name, true);
}

}  // namespace tolvan
