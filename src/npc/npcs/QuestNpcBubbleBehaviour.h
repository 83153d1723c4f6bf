#pragma once

// The quest bubble over an NPC that gives one of the player's quests: the open-quest icon
// while the quest's conditions are not all met, the completable icon once they are.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ui/bubbles/BubbleBehaviourBase.h"

namespace tolvan {

class QuestDesc;

class QuestNpcBubbleBehaviour : public BubbleBehaviourBase {
public:
    // The animator flag of the bubble that says the quest can be handed in.
    static constexpr const char* ConditionsMetFlag = "QuestConditionsMet";

    void ExternalOnEnable() override;
    void ExternalUpdate() override;
    void UpdateContent();

    // The quest the bubble stands for, found once and kept for the bubble's life.
    const QuestDesc* quest();
    // Among the active quests this NPC gives: the first whose conditions are all met, else
    // the last one; none when it gives none.
    static std::shared_ptr<const QuestDesc> GetMyQuestByNpc(int32_t npcDescId);

private:
    std::shared_ptr<const QuestDesc> internalQuest;
    bool searched = false;
};

}  // namespace tolvan
