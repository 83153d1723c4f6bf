#pragma once

// One row of the daily quests popup: the quest's objective with its icon and progress, its
// rewards, a claim button while it is done and unclaimed, a checkmark once it is claimed,
// and while it is open a button that shows where its objective is done.

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "protocol/DailyQuestEntryModule.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class QuestDesc;
class TolvanButton;
class TolvanText;

class DailyQuestsElementUi : public BaseUi {
public:
    engine::Handle<TolvanButton> ClaimButton;
    engine::Handle<TolvanButton> helperButton;
    engine::Handle<engine::Image> iconImage;
    engine::Handle<TolvanText> detailsText;
    engine::Handle<TolvanText> progressText;
    engine::Handle<engine::GameObject> checkMark;
    engine::Handle<engine::Transform> rewardsContainer;
    // An IconTextUi.
    engine::Template rewardTemplate;

    // Registers "Tolvan.DailyQuestsElementUi" (once).
    static void RegisterType();

    void UpdateData(const protocol::DailyQuestEntryModule& dailyQuest, int32_t index);
    void OnClaimButton(int32_t index);

private:
    void ShowObjective(const QuestDesc& desc);
    void ShowButtons(const QuestDesc& desc, bool done, bool claimed, int32_t index);
    void ShowRewards(const QuestDesc& desc);
    static void OnHelperButton(const QuestDesc& desc);
};

}  // namespace tolvan
