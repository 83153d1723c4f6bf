/*
 * Supplies the text data of a tool upgrade by searching the design database for the tool one level
 * below the target. The counter base's entries and the target level go in first, and the found
 * tool's id and name follow.
 */
#include "quests/conditions/ConditionUpgradeTool.h"

#include "core/loca/StringPair.h"
#include "quests/conditions/DesignLookup.h"
#include "world/records/ToolDesc.h"

namespace tolvan {

void ConditionUpgradeTool::AddResolverData(std::vector<StringPair>& dynamicData, const std::string& suffix) const {
    CounterCondition::AddResolverData(dynamicData, suffix);
    std::shared_ptr<ToolDesc> from;
    if (DesignDB* database = conditions::Database()) {
        for (const auto& tool : database->GetToolsOfType(toolType)) {
            // For a targetLevel of 3 the first listed tool of level 2 is taken, and null entries
            // are skipped.
            if (tool != nullptr && tool->toolLevel == targetLevel - 1) {
                from = tool;
                break;
            }
        }
    }
    // Added before the null check, so the level reaches the text even when no lower tool is found.
    dynamicData.emplace_back("targetlevel" + suffix, std::to_string(targetLevel), false);
    if (from == nullptr) return;
    dynamicData.emplace_back("conditiondescid" + suffix, std::to_string(from->id), false);
    dynamicData.emplace_back("conditionname" + suffix, from->locaName, true);
}

}  // namespace tolvan
