/*
 * Supplies the text data of an objective whose target may be a recipe or another desc such as a
 * building. The target is first resolved to the desc to show, and that desc's id and name then
 * follow the entries the counter base adds.
 */
#include "quests/conditions/ConditionStartProduction.h"

#include "buildings/records/BuildingDesc.h"
#include "core/loca/StringPair.h"
#include "quests/conditions/DesignLookup.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"

namespace tolvan {

std::shared_ptr<ObjDesc> ConditionStartProduction::GetShownDesc() const {
    std::shared_ptr<ObjDesc> target = conditions::FindDesc(targetDescId);
    // A recipe without a result desc gives null here and does not fall back to the recipe, so
    // callers must check for null.
    if (const auto recipe = std::dynamic_pointer_cast<RecipeDesc>(target)) return recipe->GetResultDesc();
    return target;
}

void ConditionStartProduction::AddResolverData(std::vector<StringPair>& dynamicData, const std::string& suffix) const {
    CounterCondition::AddResolverData(dynamicData, suffix);
    const std::shared_ptr<ObjDesc> shown = GetShownDesc();
    if (shown == nullptr) return;
    const bool building = dynamic_cast<const BuildingDesc*>(shown.get()) != nullptr;
    dynamicData.emplace_back("conditiondescid" + suffix, std::to_string(shown->id), false);
    // For a target count of 3, an item's name is built for 3, while a building keeps its plain
    // locaName.
    dynamicData.emplace_back("conditionname" + suffix, building ? shown->locaName : NameFor(*shown, targetCount), true);
}

}  // namespace tolvan
