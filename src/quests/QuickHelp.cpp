#include "quests/QuickHelp.h"

#include "engine/app/Log.h"
#include "quests/records/Condition.h"

namespace tolvan {

bool QuickHelp::SupportsQuickHelp(const Condition& condition) { return condition.SupportsQuickHelp(); }

void QuickHelp::ExecuteQuickHelp(const Condition& condition) {
    engine::Debug::LogWarning("QuickHelp: no guidance yet for the objective " + condition.ToString());
}

}  // namespace tolvan
