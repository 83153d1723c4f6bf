#include "quests/Journal.h"

#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void Journal::Update(const protocol::JournalQuestListResponseModule& response) {
    CompletedQuests.assign(response.completedQuests.begin(), response.completedQuests.end());
    if (response.activeQuest.empty() || response.activeQuest->descId <= 0) {
        ChapterQuest.reset();
    } else {
        ChapterQuest = *response.activeQuest;
    }
    Game::EventBus().Post<TolvanEvent::OnJournalQuestsUpdate>();
}

}  // namespace tolvan
