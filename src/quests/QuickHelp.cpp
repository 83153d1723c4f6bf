#include "quests/QuickHelp.h"

#include "engine/app/Log.h"

namespace tolvan {

bool QuickHelp::SupportsQuickHelp(const QuestConditionDesc& condition) {
    (void)condition;
    return false;
}

void QuickHelp::ExecuteQuickHelp(const QuestConditionDesc& condition) {
    engine::Debug::LogWarning("QuickHelp: no guidance for a condition of the type " + condition.type);
}

}  // namespace tolvan
