#pragma once

// What the quest windows, the head-up quest elements and the tutorial ask of the active
// quests: the list, a quest's progress text, the icon that stands for its objective or its
// giver, and whether it is only a conversation.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "protocol/QuestModule.h"

namespace tolvan {

class QuestDesc;

class QuestUtils {
public:
    // What a portrait icon stands for: the objective's object, or the quest's giver.
    enum class Objective : int32_t { HarvestableObject = 0, QuestGiverNPC = 1 };

    static constexpr int ObjectiveIconSize = 128;
    static constexpr const char* DialogueCondition = "Dialogue";

    static const std::vector<protocol::QuestModule>& GetMyQuests();
    // The condition's progress over its target ("3/5").
    static std::string GetQuestProgress(const protocol::QuestModule& quest, int conditionIndex);
    // The giver's face, or the object the first objective names; none when the quest, the
    // giver or the object has no desc. Rendered anew on every call.
    static engine::SpriteRef GetQuestObjectiveIcon(const QuestDesc& questDesc, Objective objective);
    // Some objective of the quest is a conversation.
    static bool IsDialogQuest(const QuestDesc& questDesc);
};

}  // namespace tolvan
