#include "quests/Quests.h"

#include <algorithm>

#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void Quests::Update(const protocol::QuestListResponseModule& response) {
    std::vector<protocol::QuestModule> previous = std::move(ActiveQuests);
    ActiveQuests.assign(response.quests.begin(), response.quests.end());
    for (const auto& quest : previous) {
        const bool kept = std::any_of(ActiveQuests.begin(), ActiveQuests.end(),
                                      [&](const protocol::QuestModule& q) { return q.descId == quest.descId; });
        if (!kept) Game::EventBus().Post<TolvanEvent::OnFinishedQuestRemoval>(quest.descId);
    }
    Game::EventBus().Post<TolvanEvent::QuestsUpdated>();
}

}  // namespace tolvan
