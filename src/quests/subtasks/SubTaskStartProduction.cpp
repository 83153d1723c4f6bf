/*
 * Decides whether missing productions can be bought off and for how much, by looking up the target
 * as a recipe on each call.
 */
#include "quests/subtasks/SubTaskStartProduction.h"

#include <algorithm>

#include "economy/records/Price.h"
#include "quests/conditions/DesignLookup.h"
#include "world/records/RecipeDesc.h"

namespace tolvan {

bool SubTaskStartProduction::CanBeSkipped() const {
    return conditions::FindDesc<RecipeDesc>(ConditionDesc->targetDescId) != nullptr;
}

int32_t SubTaskStartProduction::GetSkipCost() const {
    const auto recipe = conditions::FindDesc<RecipeDesc>(ConditionDesc->targetDescId);
    const int32_t missing = std::max(0, ConditionDesc->targetCount - GetProgress());
    if (recipe == nullptr || missing == 0) return 0;
    // With a target of 5, a progress of 2 and ingredients costing 7, the result is 3 * 7 = 21.
    return missing * Price::CreatePrice(recipe->ingredients).GetReplacementCost();
}

}  // namespace tolvan
