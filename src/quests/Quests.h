#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "protocol/QuestListResponseModule.h"
#include "quests/Quest.h"

namespace tolvan {

// The active ordinary quests, in the server's order, each with its objectives' progress.
class Quests {
public:
    Quests() = default;

    // Rebuilds the list from the server's; an entry of an unknown quest is logged and left
    // out. A quest that was not complete and is now gone posts `OnFinishedQuestRemoval` with
    // its desc id and queues its outro dialog; then `QuestsUpdated`.
    void Update(const protocol::QuestListResponseModule& response);

    // The first active record of that very desc record; none when it has none.
    const Quest* TryGetActiveQuest(const QuestDesc& desc) const;
    // The first active record whose desc has that id; none when it has none.
    const Quest* TryGetActiveQuest(int32_t descId) const;
    bool TryGetActiveQuest(int32_t descId, const Quest*& quest) const { return (quest = TryGetActiveQuest(descId)) != nullptr; }

    // Queues the NPC dialog window with the dialog a quest names for when it leaves the list
    // unfinished; the NPC feature installs it.
    static inline std::function<void(const QuestDesc&)> QueueOutroDialog;

    std::vector<Quest> Active;
};

}  // namespace tolvan
