/*
 * Holds the daily quest entries as the server sends them and builds Quest objects from them on
 * demand. Update replaces the whole list and UpdateSingleQuest one slot of it; both post their
 * event after the change, so listeners read the new state. GetQuest joins an entry with its design
 * record, and HasUnclaimedFinishedQuest relies on it to judge the conditions. Nothing built is
 * cached, so a Quest handed out doesn't follow later updates.
 */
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
    // Null covers both a missing front end and an unknown id, so GetQuest reports the two in the
    // same way.
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById<QuestDesc>(entry.descId) : nullptr;
}

}  // namespace

std::optional<Quest> DailyQuests::GetQuest(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Entries.size()) {
        engine::Debug::LogErrorFormat("DailyQuests.GetQuest: index {} is outside the {} entries", index, Entries.size());
        return std::nullopt;
    }
    const protocol::DailyQuestEntryModule& entry = Entries[static_cast<std::size_t>(index)];
    auto desc = QuestOf(entry);
    if (desc == nullptr) {
        engine::Debug::LogErrorFormat("DailyQuests.GetQuest: entry {} names the unknown quest {}", index, entry.descId);
        return std::nullopt;
    }
    // Built in place with the slot index as its id, so the id is only meaningful against the
    // current list.
    std::optional<Quest> quest(std::in_place, index, std::move(desc), -1);
    // One by one: what fits the objectives is set, the rest is logged.
    for (std::size_t i = 0; i < entry.conditionProgress.size(); ++i)
        quest->SetTaskProgress(static_cast<int32_t>(i), entry.conditionProgress[i]);
    return quest;
}

// A claim counts whatever the conditions show afterwards: a claim that used up the goods it
// asked for must not take the medal back.
int32_t DailyQuests::CountProgress(const std::vector<protocol::DailyQuestEntryModule>& entries) {
    int32_t progress = 0;
    for (const protocol::DailyQuestEntryModule& entry : entries)
        if (entry.claimed) ++progress;
    return progress;
}

bool DailyQuests::HasUnclaimedFinishedQuest() const {
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        // Claimed entries are passed over before GetQuest, which saves building a Quest for them.
        if (Entries[i].claimed) continue;
        const std::optional<Quest> quest = GetQuest(static_cast<int32_t>(i));
        // An entry whose quest is unknown counts as not finished; GetQuest logs it each time this
        // check reaches it.
        if (quest && quest->AllConditionsMet()) return true;
    }
    return false;
}

std::shared_ptr<const DailyQuestConfigDesc> DailyQuests::Config() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById<DailyQuestConfigDesc>(DesignDB::DailyQuestsDescId) : nullptr;
}

bool DailyQuests::IsUnlockedAt(int32_t playerLevel) {
    const std::shared_ptr<const DailyQuestConfigDesc> config = Config();
    // The unlock level itself is enough: with unlockLevel 8, level 8 passes and level 7 doesn't.
    return config != nullptr && playerLevel >= config->unlockLevel;
}

void DailyQuests::Update(const protocol::DailyQuestListResponseModule& response) {
    Entries.assign(response.entries.begin(), response.entries.end());
    Game::EventBus().Post<TolvanEvent::OnDailyQuestsUpdate>();
}

void DailyQuests::UpdateSingleQuest(const protocol::DailyQuestUpdateResponseModule& response) {
    // Until a list has arrived Entries is empty, so any index is refused here.
    if (response.index < 0 || static_cast<std::size_t>(response.index) >= Entries.size()) {
        engine::Debug::LogError("Trying to update daily quest, but index '" + std::to_string(response.index) +
                                "' is out of bounds");
        return;
    }
    // Must stay ahead of the assignment below, which dereferences the module.
    if (response.questModule.empty()) {
        engine::Debug::LogWarningFormat("DailyQuests.UpdateSingleQuest: empty quest for index {}; skipped",
                                        response.index);
        return;
    }
    Entries[static_cast<std::size_t>(response.index)] = *response.questModule;
    Game::EventBus().Post<TolvanEvent::OnDailyQuestsSingleQuestUpdate>(response.index);
}

}  // namespace tolvan
