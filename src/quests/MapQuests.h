#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "protocol/MapQuestEntryModule.h"

namespace tolvan {

class MapQuestSlotDesc;
class SceneGroupDesc;

// The map quests by slot desc id.
class MapQuests {
public:
    MapQuests() = default;

    // Replaces the map quests by slot (a slot sent twice keeps the first).
    void SetQuests(const protocol::List<protocol::MapQuestEntryModule>& entries);
    // Sets one condition's progress of the slot's quest and posts `OnQuestProgressUpdated`
    // with the slot desc id; an unknown slot or task index is logged and changes nothing.
    void UpdateQuestProgress(int32_t slotDescId, int32_t taskIndex, int32_t counter, int64_t sourcePlayerId);

    // Every map-quest slot record of the design data, in its order; read on first use and
    // kept (empty, and read again later, while there is no design data).
    const std::vector<std::shared_ptr<MapQuestSlotDesc>>& DailySceneSlotDescs();
    // The quest of the first slot of the scene group that holds one; null without one.
    const protocol::MapQuestEntryModule* GetQuestForSceneGroup(const SceneGroupDesc& sceneGroupDesc);

    // The daily quests of the locations and of the friends, by slot desc id.
    const std::map<int32_t, protocol::MapQuestEntryModule>& DailySceneQuests() const { return QuestsBySlot; }
    // The friends' co-op quest a friend-type slot holds; null without one.
    const protocol::MapQuestEntryModule* GetFriendMapQuest(const MapQuestSlotDesc& slotDesc) const;

    std::map<int32_t, protocol::MapQuestEntryModule> QuestsBySlot;

private:
    std::optional<std::vector<std::shared_ptr<MapQuestSlotDesc>>> cachedDailySceneSlotDescs;
};

}  // namespace tolvan
