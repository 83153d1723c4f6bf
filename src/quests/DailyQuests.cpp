#include "quests/DailyQuests.h"

#include <string>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "quests/records/DailyQuestConfigDesc.h"
#include "quests/records/QuestDesc.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {

std::shared_ptr<QuestDesc> QuestOf(const protocol::DailyQuestEntryModule& entry) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById<QuestDesc>(entry.descId) : nullptr;
}

bool IsFinished(const protocol::DailyQuestEntryModule& entry) {
    const std::shared_ptr<QuestDesc> desc = QuestOf(entry);
    return desc != nullptr && desc->AllConditionsMet(entry.conditionProgress);
}

}  // namespace

// A claim counts whatever the conditions show afterwards: a claim that used up the goods it
// asked for must not take the medal back.
int32_t DailyQuests::CountProgress(const std::vector<protocol::DailyQuestEntryModule>& entries) {
    int32_t progress = 0;
    for (const protocol::DailyQuestEntryModule& entry : entries)
        if (entry.claimed) ++progress;
    return progress;
}

bool DailyQuests::HasUnclaimedFinishedQuest() const {
    for (const protocol::DailyQuestEntryModule& entry : Entries)
        if (!entry.claimed && IsFinished(entry)) return true;
    return false;
}

std::shared_ptr<const DailyQuestConfigDesc> DailyQuests::Config() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById<DailyQuestConfigDesc>(DesignDB::DailyQuestsDescId) : nullptr;
}

bool DailyQuests::IsUnlockedAt(int32_t playerLevel) {
    const std::shared_ptr<const DailyQuestConfigDesc> config = Config();
    return config != nullptr && playerLevel >= config->unlockLevel;
}

void DailyQuests::Update(const protocol::DailyQuestListResponseModule& response) {
    Entries.assign(response.entries.begin(), response.entries.end());
    Game::EventBus().Post<TolvanEvent::OnDailyQuestsUpdate>();
}

void DailyQuests::UpdateSingleQuest(const protocol::DailyQuestUpdateResponseModule& response) {
    if (response.index < 0 || static_cast<std::size_t>(response.index) >= Entries.size()) {
        engine::Debug::LogError("Trying to update daily quest, but index '" + std::to_string(response.index) +
                                "' is out of bounds");
        return;
    }
    if (response.questModule.empty()) {
        engine::Debug::LogWarningFormat("DailyQuests.UpdateSingleQuest: empty quest for index {}; skipped",
                                        response.index);
        return;
    }
    Entries[static_cast<std::size_t>(response.index)] = *response.questModule;
    Game::EventBus().Post<TolvanEvent::OnDailyQuestsSingleQuestUpdate>(response.index);
}

}  // namespace tolvan
