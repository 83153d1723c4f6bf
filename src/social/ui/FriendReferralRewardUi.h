#pragma once

// One milestone of the referral window: what recruiting so many friends earns, held for its
// description, and the checkmark once reached.

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class MilestoneReward;

class FriendReferralRewardUi : public BaseUi {
public:
    static constexpr int GeneratedIconSize = 75;

    engine::Handle<engine::RectTransform> tooltipTrigger;
    engine::Handle<engine::Image> rewardImage;
    engine::Handle<TolvanText> rewardAmountLabel;
    engine::Handle<TolvanText> rewardLevelLabel;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::GameObject> checkmark;

    // Registers "Tolvan.FriendReferralRewardUi" (once).
    static void RegisterType();

    // The override picture, else the reward's own icon; the amount only when it is not 1.
    void SetData(const MilestoneReward& reward, const engine::SpriteRef& overrideImage);
    void Claim();
    void SetClaimState(bool claimed);
};

}  // namespace tolvan
