/*
 * Rebuilds the active quests from each server list and works out which unfinished ones have left
 * it. Update remembers the unfinished descs, replaces Active, then compares the two by desc
 * record. Pointers from the TryGetActiveQuest lookups point into Active, so an Update makes them
 * invalid.
 */
#include "quests/Quests.h"

#include <memory>
#include <set>
#include <string>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/OptionalHook.h"
#include "engine/app/Log.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void Quests::Update(const protocol::QuestListResponseModule& response) {
    // Records, not ids: the design database hands out one record per id, and a desc that
    // stays must keep its record alive while the old list goes.
    std::vector<std::shared_ptr<const QuestDesc>> unfinished;
    // Two active records may share one desc; the set makes its removal be announced once.
    std::set<const QuestDesc*> seen;
    for (const Quest& quest : Active)
        if (!quest.AllConditionsMet() && seen.insert(quest.Desc.get()).second) unfinished.push_back(quest.Desc);
    Active.clear();
    FrontEnd* frontEnd = FrontEnd::Instance();
    for (const protocol::QuestModule& entry : response.quests) {
        auto desc = frontEnd != nullptr ? frontEnd->DesignDB().GetById<QuestDesc>(entry.descId) : nullptr;
        if (desc == nullptr) {
            engine::Debug::LogError("Adding active quest with unknown descId: " + std::to_string(entry.descId));
            continue;
        }
        Quest quest(1, std::move(desc), 0);
        // Counters that outnumber the objectives are refused as a whole, yet the quest is still
        // listed, with its sub-tasks as they were created.
        quest.SetTaskProgress(entry.conditionProgress);
        Active.push_back(std::move(quest));
    }
    // This runs after the rebuild so that the lookup sees the new list. If A and B were unfinished
    // and C complete, and the server now sends B, A alone is announced.
    for (const auto& desc : unfinished) {
        if (TryGetActiveQuest(*desc) != nullptr) continue;
        Game::EventBus().Post<TolvanEvent::OnFinishedQuestRemoval>(desc->id);
        // A negative id means no dialog; 0 counts as one.
        if (desc->outroDialogDescId >= 0) CallHook(QueueOutroDialog, "Quests", "the outro dialog", *desc);
    }
    Game::EventBus().Post<TolvanEvent::QuestsUpdated>();
}

const Quest* Quests::TryGetActiveQuest(const QuestDesc& desc) const {
    for (const Quest& quest : Active)
        if (quest.Desc.get() == &desc) return &quest;
    return nullptr;
}

const Quest* Quests::TryGetActiveQuest(int32_t descId) const {
    for (const Quest& quest : Active)
        if (quest.Desc->id == descId) return &quest;
    return nullptr;
}

}  // namespace tolvan
