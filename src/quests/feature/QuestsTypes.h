#pragma once

namespace tolvan {

// Registers the quests' design records and the quest conditions that name areas.
void RegisterQuestsTypes();

}  // namespace tolvan
