#include "quests/MapQuests.h"

#include "core/DuplicateEntries.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"

namespace tolvan {

void MapQuests::SetQuests(const std::vector<protocol::MapQuestEntryModule>& entries) {
    QuestsBySlot.clear();
    DuplicateEntries duplicates("MapQuests", "slot");
    for (const auto& entry : entries) {
        if (!QuestsBySlot.emplace(entry.slotDescId, entry).second) duplicates.Add(entry.slotDescId);
    }
    duplicates.Report();
}

void MapQuests::UpdateQuestProgress(int32_t slotDescId, int32_t taskIndex, int32_t counter,
                                    int64_t /*sourcePlayerId*/) {
    auto found = QuestsBySlot.find(slotDescId);
    if (found == QuestsBySlot.end()) {
        engine::Debug::LogErrorFormat("MapQuests: progress for unknown slot {}", slotDescId);
        return;
    }
    auto& progress = found->second.conditionProgress;
    if (taskIndex < 0 || static_cast<std::size_t>(taskIndex) >= progress.size()) {
        engine::Debug::LogErrorFormat("MapQuests: task index {} outside the quest of slot {}", taskIndex, slotDescId);
        return;
    }
    progress[static_cast<std::size_t>(taskIndex)] = counter;
    Game::EventBus().Post<TolvanEvent::OnQuestProgressUpdated>(slotDescId);
}

}  // namespace tolvan
