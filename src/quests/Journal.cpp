/*
 * Takes over the journal state from each server response: the completed chapters, the active one
 * and its progress. When the active chapter has all its conditions met, Update arranges the
 * request to complete it, once for that chapter in a row. IsJournalQuestCompleted answers from the
 * list stored last and gives false before the first response.
 */
#include "quests/Journal.h"

#include <algorithm>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/Flag.h"
#include "core/OptionalHook.h"
#include "engine/app/Log.h"
#include "quests/records/QuestDesc.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {

std::shared_ptr<QuestDesc> ChapterDesc(int32_t descId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    auto desc = frontEnd != nullptr ? frontEnd->DesignDB().GetById<QuestDesc>(descId) : nullptr;
    if (desc == nullptr) engine::Debug::LogErrorFormat("Journal: the active chapter {} names no quest; none shown", descId);
    return desc;
}

}  // namespace

void Journal::Update(const protocol::JournalQuestListResponseModule& response) {
    completedQuests.emplace(response.completedQuests.begin(), response.completedQuests.end());
    // Both are cleared first, so a response without an active chapter leaves none behind.
    activeQuestModule.reset();
    activeQuest.reset();
    if (!response.activeQuest.empty() && response.activeQuest->descId > 0) {
        activeQuestModule = *response.activeQuest;
        // With an unknown quest the module is kept but activeQuest stays empty, so the completion
        // step below is skipped.
        if (auto desc = ChapterDesc(response.activeQuest->descId)) {
            activeQuest.emplace(1, std::move(desc), 0);
            activeQuest->SetTaskProgress(activeQuestModule->conditionProgress);
        }
    }
    if (activeQuest && activeQuest->AllConditionsMet()) {
        // A repeated response for the same finished chapter ends here, before a second handler is
        // added and before the event.
        if (activeQuest->Desc->id == lastCompletedQuest) return;
        lastCompletedQuest = activeQuest->Desc->id;
        // The handler captures nothing, so it doesn't depend on this Journal, and
        // RequestCompleteChapter is read when it runs.
        Game::IsSceneSyncCompleted().AddHandler(
            [] { CallHook(RequestCompleteChapter, "Journal", "the journal window's chapter completion"); });
    }
    Game::EventBus().Post<TolvanEvent::OnJournalQuestsUpdate>();
}

bool Journal::IsJournalQuestCompleted(int32_t descId) const {
    return completedQuests && std::find(completedQuests->begin(), completedQuests->end(), descId) != completedQuests->end();
}

}  // namespace tolvan
