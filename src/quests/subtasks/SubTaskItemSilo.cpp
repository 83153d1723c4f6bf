/*
 * Reads the owned amount anew on each call, keeping no copy.
 */
#include "quests/subtasks/SubTaskItemSilo.h"

#include "core/Game.h"

namespace tolvan {

int32_t SubTaskItemSilo::OwnedAmount() const { return Game::GetOwnedAmount(ConditionDesc->targetDescId); }

}  // namespace tolvan
