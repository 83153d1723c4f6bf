#pragma once

// Guidance to where a quest's objective is done. No objective kind has its guidance yet:
// none supports it, and asking for it is logged.

#include "quests/records/QuestDesc.h"

namespace tolvan {

class QuickHelp {
public:
    static bool SupportsQuickHelp(const QuestConditionDesc& condition);
    static void ExecuteQuickHelp(const QuestConditionDesc& condition);
};

}  // namespace tolvan
