#pragma once

// The named sounds of the user interface; every play is flat with the source's loop flag.

#include <vector>

#include "services/audio/AudioEvent.h"

namespace tolvan {

// Every single-sound field, in declaration order.
#define TOLVAN_UI_SOUNDS(X)                                                                                        \
    X(DefaultClick)                                                                                                \
    X(DefaultButtonClick) X(ClickGround) X(ClickHarvestable) X(DefaultWindowFadeIn) X(DefaultWindowFadeOut)        \
        X(CurrencyCoinReceived) X(CurrencyGemReceived) X(XpBarBuildup) X(EnergyBarBuildup) X(ReadyItemCollected)   \
            X(CraftingRewardSpawn) X(BackToFarmJingle) X(PlayerLevelUpJingle) X(FriendLevelUpJingle)               \
                X(RewardChestCommonAppearJingle) X(RewardChestUncommonAppearJingle) X(RewardChestRareAppearJingle) \
                    X(RewardChestOpenJingle) X(AchievementJingle) X(AllQuestConditionsMetFanfare)                  \
                        X(NpcReputationLevelUpAudioEvent) X(ToolUpgradeAudioEvent) X(FishingCastingJingle)         \
                            X(FishingHookJingle) X(FishingReelJingle) X(FishingBiteJingle) X(FishingRewardJingle)  \
                                X(FishingPerfectJingle) X(FishingRewardClickJingle) X(FishingLinepullJingle)       \
                                    X(FishingSplashJingle) X(ClaimDailyGoalsRewardJingle) X(StartProduction)       \
                                        X(PaperPageTurn)

class UiSounds {
public:
#define TOLVAN_UI_SOUND_FIELD(Name) AudioEventPtr Name;
    TOLVAN_UI_SOUNDS(TOLVAN_UI_SOUND_FIELD)
#undef TOLVAN_UI_SOUND_FIELD
    std::vector<AudioEventPtr> GenericItemCollectSounds;

    // An entry of GenericItemCollectSounds, uniformly at random; none (an error) when the
    // authored list is empty.
    AudioEventPtr GetRandomGenericItemCollectSound() const;

    static void RegisterType();
};

}  // namespace tolvan
