#pragma once

// One row of the daily quests popup: the quest's objective and progress, a claim button
// while it is done and unclaimed, and a checkmark once it is claimed.

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "protocol/DailyQuestEntryModule.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class TolvanButton;
class TolvanText;

class DailyQuestsElementUi : public BaseUi {
public:
    engine::Handle<TolvanButton> ClaimButton;
    engine::Handle<TolvanText> detailsText;
    engine::Handle<TolvanText> progressText;
    engine::Handle<engine::GameObject> checkMark;

    // Registers "Tolvan.DailyQuestsElementUi" (once).
    static void RegisterType();

    void UpdateData(const protocol::DailyQuestEntryModule& dailyQuest, int32_t index);
    void OnClaimButton(int32_t index);
};

}  // namespace tolvan
