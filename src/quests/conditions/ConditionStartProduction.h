#pragma once

#include <memory>

#include "quests/records/ConditionKind.h"

namespace tolvan {

class ObjDesc;

// Productions to be started: of a recipe, or in a production building.
class ConditionStartProduction final
    : public ConditionKind<CounterTargetCondition, ConditionTypes::StartProduction, QuickHelpSupport::Action> {
public:
    std::string ObjectiveLocaKey() const override { return "quest_dialog.questitem.header.startproduction"; }
    // The count and the desc the objective shows: a recipe's result in place of the recipe.
    // A building is named in the singular for any count.
    void AddResolverData(std::vector<StringPair>& dynamicData, const std::string& suffix) const override;

    // The recipe's result for a recipe, else the target itself; none when missing.
    std::shared_ptr<ObjDesc> GetShownDesc() const;
};

}  // namespace tolvan
