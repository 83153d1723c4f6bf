#pragma once

// The quest log's tabs: the orders of the regular orderboard, the daily map quests of every
// location, and the travelling trader's urgent orders.

#include <cstdint>

#include "engine/scene/Handle.h"
#include "engine/ui/Toggle.h"

namespace tolvan {

class TolvanText;

enum class QuestLogTabs : int32_t { Order = 0, Daily = 1, Urgent = 2 };

// One tab as set in the template: which it is, its toggle and its label.
struct QuestLogTabUi {
    QuestLogTabs Tab = QuestLogTabs::Order;
    engine::Handle<engine::Toggle> TabToggle;
    engine::Handle<TolvanText> TabName;
};

}  // namespace tolvan
