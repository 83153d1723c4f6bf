/*
 * Keeps the map quests in one map from slot desc id to the server's entry. SetQuests replaces the
 * whole map, UpdateQuestProgress changes one counter in it, and the two quest lookups return
 * pointers into it. Such a pointer sees later progress but dangles after the next SetQuests, so it
 * must not be held across a new list.
 */
#include "quests/MapQuests.h"

#include "core/DuplicateEntries.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "quests/records/MapQuestSlotDesc.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SceneGroupDesc.h"

namespace tolvan {

void MapQuests::SetQuests(const protocol::List<protocol::MapQuestEntryModule>& entries) {
    QuestsBySlot.clear();
    DuplicateEntries duplicates("MapQuests", "slot");
    for (const auto& entry : entries) {
        // emplace leaves an existing entry alone: for slots 4, 7, 4 the third entry is dropped and
        // slot 4 is noted for the report.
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
    // The counter replaces the old value rather than adding to it, and is stored before the post
    // so that a listener finds the new one.
    progress[static_cast<std::size_t>(taskIndex)] = counter;
    Game::EventBus().Post<TolvanEvent::OnQuestProgressUpdated>(slotDescId);
}

const std::vector<std::shared_ptr<MapQuestSlotDesc>>& MapQuests::DailySceneSlotDescs() {
    if (cachedDailySceneSlotDescs) return *cachedDailySceneSlotDescs;
    static const std::vector<std::shared_ptr<MapQuestSlotDesc>> none;
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) return none;
    // Once filled, the cache is not read again, even when the design data gave an empty list.
    cachedDailySceneSlotDescs = frontEnd->DesignDB().GetByType<MapQuestSlotDesc>();
    return *cachedDailySceneSlotDescs;
}

const protocol::MapQuestEntryModule* MapQuests::GetQuestForSceneGroup(const SceneGroupDesc& sceneGroupDesc) {
    for (const auto& slot : DailySceneSlotDescs()) {
        // A matching slot without an entry does not end the search: if slots 1 and 2 share the
        // group and only 2 holds a quest, slot 2's entry is returned.
        if (slot == nullptr || slot->sceneGroupDescId != sceneGroupDesc.id) continue;
        if (auto found = QuestsBySlot.find(slot->id); found != QuestsBySlot.end()) return &found->second;
    }
    return nullptr;
}

const protocol::MapQuestEntryModule* MapQuests::GetFriendMapQuest(const MapQuestSlotDesc& slotDesc) const {
    if (slotDesc.dailyQuestType != MapQuestTypes::Friend) return nullptr;
    const auto found = QuestsBySlot.find(slotDesc.id);
    return found != QuestsBySlot.end() ? &found->second : nullptr;
}

}  // namespace tolvan
