/*
 * Fills one milestone row with picture, amount, level and tooltip, and marks it as reached.
 * SetData writes into whichever parts are bound, skips the others and leaves the checkmark alone.
 * The checkmark is set separately, by Claim together with the unlock animation or by SetClaimState
 * without it.
 */
#include "social/ui/FriendReferralRewardUi.h"

#include <memory>
#include <string>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/design/DesignDB.h"
#include "world/design/RecordExtensionMethods.h"
#include "world/records/SocialConfigDescs.h"

namespace tolvan {

void FriendReferralRewardUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<FriendReferralRewardUi>("Tolvan.FriendReferralRewardUi")
            .Base<BaseUi>()
            .Field("tooltipTrigger", &FriendReferralRewardUi::tooltipTrigger)
            .Field("rewardImage", &FriendReferralRewardUi::rewardImage)
            .Field("rewardAmountLabel", &FriendReferralRewardUi::rewardAmountLabel)
            .Field("rewardLevelLabel", &FriendReferralRewardUi::rewardLevelLabel)
            .Field("animator", &FriendReferralRewardUi::animator)
            .Field("checkmark", &FriendReferralRewardUi::checkmark);
        return true;
    }();
    (void)registered;
}

void FriendReferralRewardUi::SetData(const MilestoneReward& reward, const engine::SpriteRef& overrideImage) {
    DesignDB* designDb = GetDesignDb();
    // Without a design database the description is null, and that null goes on to the icon lookup
    // and the tooltip.
    const std::shared_ptr<ObjDesc> desc = designDb != nullptr ? designDb->GetById(reward.descId) : nullptr;
    if (engine::Image* image = rewardImage.Get()) {
        bool generated = false;
        image->SetSprite(overrideImage != nullptr
                             ? overrideImage
                             : RecordExtensionMethods::GetIcon(desc.get(), generated, GeneratedIconSize, GeneratedIconSize));
    }
    if (TolvanText* amount = rewardAmountLabel.Get()) {
        amount->SetText(std::to_string(reward.amount));
        // Set in both directions, so a row filled with an amount of 1 and later with 5 shows its
        // label again.
        amount->gameObject()->SetActive(reward.amount != 1);
    }
    if (TolvanText* level = rewardLevelLabel.Get()) level->SetText(std::to_string(reward.level));
    if (engine::RectTransform* trigger = tooltipTrigger.Get(); trigger != nullptr && TooltipUi::CanCreate()) {
        // The callback holds its own shared_ptr, which keeps the description alive for as long as
        // the tooltip can ask for it.
        TooltipHelper::SetupAsDescriptionTooltip(
            TooltipUi::GetInstance(), trigger, [desc] { return desc.get(); }, {}, TooltipSide::Top);
    }
}

void FriendReferralRewardUi::Claim() {
    // The animator is optional: without one the checkmark still appears, just with no animation.
    if (engine::Animator* unlock = animator.Get()) unlock->SetTrigger("Unlocked");
    SetClaimState(true);
}

void FriendReferralRewardUi::SetClaimState(bool claimed) {
    if (engine::GameObject* mark = checkmark.Get()) mark->SetActive(claimed);
}

}  // namespace tolvan
