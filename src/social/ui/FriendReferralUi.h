#pragma once

// The referral window: the player's own code to share, how many players entered it against
// the milestones and what each milestone earns, and whether the player may still enter the
// code of whoever recruited them. Everything it shows is the server's; every answer of the
// server refreshes it. The milestone bar fills, milestone by milestone, on the first showing
// of the app's run only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "world/records/SocialConfigDescs.h"

namespace tolvan {

class FriendReferralEnterCodeRewardUi;
class FriendReferralRewardUi;
class PopupHeader;

class FriendReferralUi : public BasePopup {
public:
    // The context tutorial that explains the referral.
    static constexpr int32_t HelpTutorialDataDescId = 370015;
    static constexpr float ProgressStepSeconds = 0.5f;
    static constexpr float ClaimPauseSeconds = 0.5f;

    // The template of one milestone, kept hidden.
    engine::Handle<FriendReferralRewardUi> rewardTemplate;
    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanText> enterFriendCodeSubText;
    engine::Handle<engine::Image> enterFriendRewardImage;
    engine::Handle<TolvanButton> enterCodeButton;
    engine::Handle<TolvanText> myCodeText;
    engine::Handle<TolvanButton> shareCodeButton;
    engine::Handle<TolvanText> friendsRecruitedValue;
    engine::Handle<engine::GameObject> unavailableEnterCode;
    engine::Handle<engine::GameObject> activeEnterCode;
    engine::Handle<engine::GameObject> postEnterCode;
    engine::Handle<engine::Transform> rewardsAnchor;
    engine::Handle<engine::Slider> rewardProgressBar;
    engine::Handle<engine::Transform> postEnterCodeRewardsParent;
    engine::Handle<FriendReferralEnterCodeRewardUi> postEnterCodeReward;
    // Once set, the bar shows its value at once for the rest of the app's run.
    bool alreadyAnimated = false;

    // Registers "Tolvan.FriendReferralUi" and its rows (once).
    static void RegisterType();

    // Shows the server's state: the code, the recruited count, the milestones and the
    // enter-code panels.
    void Setup();
    // The level rewards of a recruited player, each ticked once the player's level reached it.
    void UpdateRewards(const FriendReferralDesc& desc);
    void Share();

    // "<invited>/<level of the last milestone>"; the last level is 0 without milestones.
    static std::string RecruitedText(int invited, const FriendReferralDesc* desc);
    // The bar's value at the end of the animation's step `index`, `current` milestones
    // reached. With every milestone reached the bar is full; a milestone at the level of the
    // one before it counts as reached as soon as that one is.
    static float ProgressTarget(const std::vector<MilestoneReward>& milestones, int index, int current, int invited);
    // "friend_referral.enter_code.progress.reward.text" for that player level.
    static std::string LevelRewardText(int32_t playerLevel);
    // The link a shared code carries, on the attribution service's host.
    static std::string FriendInviteLink();

    void Update() override;

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    struct ProgressAnimation {
        bool running = false;
        int index = 0;
        int current = 0;
        int invited = 0;
        float t = 0.0f;
        float start = 0.0f;
        float pause = 0.0f;
    };

    void OnFriendEnteredReferralCode() { Setup(); }
    void ShowPanels(const FriendReferralDesc* desc);
    void StartProgressAnimation(int current, int invited);
    void SetProgress(float value);
    void OpenEnterCode();

    std::vector<engine::Handle<FriendReferralRewardUi>> milestoneItems;
    std::vector<MilestoneReward> shownMilestones;
    ProgressAnimation progress;
};

}  // namespace tolvan
