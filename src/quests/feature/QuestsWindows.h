#pragma once

namespace tolvan {

// Binds the catalogue's holders of the quest windows (journal, daily quests, level info
// panel) and connects the head-up buttons and the journal model that open them.
void BindQuestsWindowHolders();
void ConnectQuestsWindows();

}  // namespace tolvan
