#pragma once

// What the quest windows, the head-up quest elements and the tutorial ask of the active
// quests: the list, a quest's progress text, the icon that stands for its objective or its
// giver, and whether it is only a conversation.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace tolvan {

class NpcDialogsDesc;
class Quest;
class QuestDesc;

class QuestUtils {
public:
    // What a portrait icon stands for: the objective's object, or the quest's giver.
    enum class Objective : int32_t { HarvestableObject = 0, QuestGiverNPC = 1 };

    static constexpr int ObjectiveIconSize = 128;

    static const std::vector<Quest>& GetMyQuests();
    // The sub-task's progress over its target ("3/5"); "0/0" for an empty slot or an index
    // outside the quest.
    static std::string GetQuestProgress(const Quest& quest, int conditionIndex);
    // The giver's face, or the object the first objective names; none when the giver or the
    // object has no desc. Rendered anew on every call.
    static engine::SpriteRef GetQuestObjectiveIcon(const Quest& quest, Objective objective);
    static engine::SpriteRef GetQuestObjectiveIcon(const QuestDesc& questDesc, Objective objective);
    // Some objective of the quest is a conversation.
    static bool IsDialogQuest(const QuestDesc& questDesc);
    // The dialog the first conversation objective names (none when the design data lacks
    // it); false, with none, for a quest without one.
    static bool IsDialogQuest(const QuestDesc& questDesc, std::shared_ptr<NpcDialogsDesc>& npcDialogDesc);
};

}  // namespace tolvan
