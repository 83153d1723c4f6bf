/*
 * Leaves the question of quick-help support to the condition itself.
 */
#include "quests/QuickHelp.h"

#include "quests/records/Condition.h"

namespace tolvan {

bool QuickHelp::SupportsQuickHelp(const Condition& condition) { return condition.SupportsQuickHelp(); }

}  // namespace tolvan
