#pragma once

// One level reward of a recruited player: what reaching that player level brings, ticked
// once reached.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class MilestoneReward;

class FriendReferralEnterCodeRewardUi : public BaseUi {
public:
    static constexpr int GeneratedIconSize = 75;

    engine::Handle<engine::Image> rewardImage;
    engine::Handle<TolvanText> rewardAmountLabel;
    engine::Handle<TolvanText> rewardLevelLabel;
    engine::Handle<engine::GameObject> checkMark;

    // Registers "Tolvan.FriendReferralEnterCodeRewardUi" (once).
    static void RegisterType();

    void SetDataAsText(const std::string& text, const MilestoneReward& reward, bool completed);
};

}  // namespace tolvan
