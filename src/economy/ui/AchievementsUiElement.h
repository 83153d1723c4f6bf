#pragma once

// One achievement row: title, description and picture, the bar with counter and target,
// one pip per level of its chain, its regular rewards, and the claim button once the
// target is reached. The row only sends the claim; the server's next list changes it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

class AchievementDesc;

class AchievementsUiElement : public BaseUi {
public:
    engine::Handle<TolvanText> header;
    engine::Handle<TolvanText> subHeader;
    engine::Handle<TolvanText> progressBarText;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Slider> progressBar;
    // An icon with an amount (currencies, items) and a single icon (customizations, companions).
    engine::Template rewardIconTextTemplate;
    engine::Template rewardImageTemplate;
    engine::Handle<engine::Transform> rewardsRoot;
    engine::Handle<engine::GameObject> completedState;
    engine::Handle<engine::GameObject> activeState;
    engine::Handle<TolvanButton> claimButton;
    engine::Template levelTemplate;
    engine::Template specialRewardMarkerTemplate;
    engine::Handle<engine::Transform> levelsRoot;
    // The material of a pip not reached yet.
    std::string disabledLevel;
    engine::Color enabledLevelColor = engine::Color::white;
    engine::Color disabledLevelColor = engine::Color::gray;

    // Registers "Tolvan.AchievementsUiElement" (once).
    static void RegisterType();

    void Setup(const AchievementDesc& desc, int32_t level, int32_t maxLevel);
    void SetupBaseData(const AchievementDesc& desc);
    void SetupClaimButton(const AchievementDesc& desc, bool claimable);
    void SetupProgressBar(int32_t counter, int32_t target, bool claimable);
    void SetupLevels(int32_t level, int32_t maxLevel, bool visible, const AchievementDesc& desc);
    void SetupRewards(const std::vector<DescAmount>& rewards);
    // The first achievement of the chain that has special rewards, or null.
    static const AchievementDesc* GetSpecialRewardDesc(const std::vector<const AchievementDesc*>& chain);

    int32_t DescId = 0;
    // The pips made by the last set-up.
    std::vector<engine::Handle<engine::Image>> levels;
};

}  // namespace tolvan
