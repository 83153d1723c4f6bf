/*
 * Runs one quest minigame from the server's progress messages. Update stores the quest, looks up
 * its record at the start, posts the events and calls EndMinigame when every condition is met. The
 * quest and its record form the shared state that the progress sums read.
 */
#include "minigames/Minigame.h"

#include <algorithm>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/OptionalHook.h"
#include "engine/app/Log.h"
#include "minigames/MinigameDesc.h"
#include "quests/records/CounterCondition.h"
#include "quests/records/QuestDesc.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {
template <class T>
std::shared_ptr<const T> Record(int32_t id) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById<T>(id) : nullptr;
}

// Every objective's counter has reached its count; a counter the server left out is 0.
template <class Counters>
bool AllConditionsMet(const QuestDesc& quest, const Counters& progress) {
    // Walks the quest's conditions, not the counters: with targets 3 and 2, progress {3} is
    // unfinished because the second counts as 0. A quest without conditions is met at once.
    for (std::size_t i = 0; i < quest.conditions.size(); ++i) {
        const int32_t counter = i < progress.size() ? progress[i] : 0;
        if (counter < TargetCountOf(quest.conditions[i].get())) return false;
    }
    return true;
}

}  // namespace

void Minigame::Update(const protocol::MinigameProgressResponseModule& response) {
    if (response.quest.empty()) {
        engine::Debug::LogWarningFormat("Minigame.Update: empty quest for minigame {}; skipped", response.descId);
        return;
    }
    CallHook(CreateHudElement, "Minigame", "the head-up display's minigame element");
    // The first minigame's record stays until the scene changes.
    if (Desc == nullptr) Desc = Record<MinigameDesc>(response.descId);
    // Must be read before the next line fills CurrentQuest, or no message would ever count as the
    // first.
    const bool starting = !CurrentQuest.has_value();
    CurrentQuest = *response.quest;
    MinigameDescId = response.descId;
    const Minigame* self = this;
    if (starting) {
        CurrentQuestDesc = Record<QuestDesc>(CurrentQuest->descId);
        if (CurrentQuestDesc == nullptr)
            engine::Debug::LogErrorFormat("Minigame.Update: there is no quest record {} for minigame {}; nothing counts",
                                          CurrentQuest->descId, response.descId);
        Game::EventBus().Post<TolvanEvent::MinigameStarted>(self);
    }
    Game::EventBus().Post<TolvanEvent::MinigameProgressUpdate>(self);
    // Without a quest record this test never passes, so only EndMinigame called from elsewhere or
    // a scene change stops the minigame.
    if (CurrentQuestDesc != nullptr && AllConditionsMet(*CurrentQuestDesc, CurrentQuest->conditionProgress))
        EndMinigame();
}

void Minigame::EndMinigame() {
    if (!CurrentQuest) return;
    const Minigame* self = this;
    // Posted before the resets, so listeners can still read the quest and its record through the
    // pointer.
    Game::EventBus().Post<TolvanEvent::MinigameEnded>(self);
    CurrentQuest.reset();
    CurrentQuestDesc.reset();
}

// Posts no MinigameEnded, unlike EndMinigame. Clearing Desc lets the next scene's first message
// load its own.
void Minigame::OnSceneChange() {
    CurrentQuest.reset();
    CurrentQuestDesc.reset();
    Desc.reset();
    MinigameDescId = -1;
}

int Minigame::Progress() const {
    int sum = 0;
    if (!CurrentQuest || CurrentQuestDesc == nullptr) return sum;
    // A counter beyond the quest's objectives counts for none of them.
    const auto& counters = CurrentQuest->conditionProgress;
    // Counters {3, 1, 7} for two objectives give 4. A counter above its target is added in full,
    // so the sum can exceed TargetProgress.
    const std::size_t objectives = std::min(counters.size(), CurrentQuestDesc->conditions.size());
    for (std::size_t i = 0; i < objectives; ++i) sum += counters[i];
    return sum;
}

int Minigame::TargetProgress() const {
    int sum = 0;
    if (CurrentQuest && CurrentQuestDesc != nullptr)
        for (const auto& condition : CurrentQuestDesc->conditions) sum += TargetCountOf(condition.get());
    return sum;
}

}  // namespace tolvan
