#pragma once

// A reward row of the quest log: the reward's icon and its amount.

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

class TolvanText;

class QuestRewardEntry : public BaseUi {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<TolvanText> amountLabel;

    // Registers "Tolvan.QuestRewardEntry" (once).
    static void RegisterType();

    void SetReward(const DescAmount& reward);
};

}  // namespace tolvan
