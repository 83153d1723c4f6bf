/*
 * Fills one reward row from a level text and a MilestoneReward: icon, amount and tick. Each part
 * is written only when its widget is present, so a row without one of them still shows the rest.
 */
#include "social/ui/FriendReferralEnterCodeRewardUi.h"

#include <memory>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/design/DesignDB.h"
#include "world/design/RecordExtensionMethods.h"
#include "world/records/SocialConfigDescs.h"

namespace tolvan {

void FriendReferralEnterCodeRewardUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<FriendReferralEnterCodeRewardUi>("Tolvan.FriendReferralEnterCodeRewardUi")
            .Base<BaseUi>()
            .Field("rewardImage", &FriendReferralEnterCodeRewardUi::rewardImage)
            .Field("rewardAmountLabel", &FriendReferralEnterCodeRewardUi::rewardAmountLabel)
            .Field("rewardLevelLabel", &FriendReferralEnterCodeRewardUi::rewardLevelLabel)
            .Field("checkMark", &FriendReferralEnterCodeRewardUi::checkMark);
        return true;
    }();
    (void)registered;
}

void FriendReferralEnterCodeRewardUi::SetDataAsText(const std::string& text, const MilestoneReward& reward,
                                                    bool completed) {
    if (TolvanText* level = rewardLevelLabel.Get()) level->SetText(text);
    if (engine::Image* image = rewardImage.Get()) {
        DesignDB* designDb = GetDesignDb();
        // The reward names its item only by descId, so the record has to be looked up for its
        // icon; without a design database, GetIcon is handed null.
        const std::shared_ptr<ObjDesc> desc = designDb != nullptr ? designDb->GetById(reward.descId) : nullptr;
        // GetIcon takes this flag as an argument, but nothing here reads it afterwards.
        bool generated = false;
        image->SetSprite(RecordExtensionMethods::GetIcon(desc.get(), generated, GeneratedIconSize, GeneratedIconSize));
    }
    if (TolvanText* amount = rewardAmountLabel.Get()) amount->SetText(std::to_string(reward.amount));
    // Set in both directions, so a row filled a second time also loses a tick it no longer
    // deserves.
    if (engine::GameObject* mark = checkMark.Get()) mark->SetActive(completed);
}

}  // namespace tolvan
