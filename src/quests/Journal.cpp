#include "quests/Journal.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/Flag.h"
#include "core/OptionalHook.h"
#include "quests/records/QuestDesc.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void Journal::Update(const protocol::JournalQuestListResponseModule& response) {
    CompletedQuests.assign(response.completedQuests.begin(), response.completedQuests.end());
    if (response.activeQuest.empty() || response.activeQuest->descId <= 0) {
        ChapterQuest.reset();
    } else {
        ChapterQuest = *response.activeQuest;
    }
    Game::EventBus().Post<TolvanEvent::OnJournalQuestsUpdate>();
    if (!ChapterQuest || ChapterQuest->descId == completionRequestedDescId) return;
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto desc = frontEnd != nullptr ? frontEnd->DesignDB().GetById<QuestDesc>(ChapterQuest->descId) : nullptr;
    if (desc == nullptr || !desc->AllConditionsMet(ChapterQuest->conditionProgress)) return;
    completionRequestedDescId = ChapterQuest->descId;
    Game::IsSceneSyncCompleted().AddHandler(
        [] { CallHook(RequestCompleteChapter, "Journal", "the journal window's chapter completion"); });
}

}  // namespace tolvan
