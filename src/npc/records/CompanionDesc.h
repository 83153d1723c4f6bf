#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "avatars/records/ActorDesc.h"
#include "economy/records/Price.h"
#include "world/desc/DropTableEntry.h"
#include "world/desc/RewardCategory.h"

namespace tolvan {

// Which local AI behaviour a companion gets.
enum class LocalCompanionAi : int32_t { Dog = 0 };

// A pet companion: its shop data, its daily reward and the settings of its local AI.
class CompanionDesc : public ActorDesc, public IRewardCategory {
public:
    static void RegisterType();

    // The scene group of the fake friend's farm, where companions walk server paths.
    static constexpr int32_t FakeFriendFarmSceneGroupDescId = 210018;

    float runDistanceThreshold = 0.0f;
    float treasureFindingChance = 0.0f;
    int32_t attentionEmoteDescId = 0;
    Price buyPrice;
    std::string locaDescription;
    std::vector<int32_t> compatibleDiggableDescIds;
    int32_t rewardCooldown = 0;
    std::vector<DropTableEntry> dropEntries;
    std::string reactionText;
    std::vector<int32_t> emotes;
    std::vector<std::string> highlightAnimations;
    LocalCompanionAi localCompanionAi = LocalCompanionAi::Dog;
    // The sound event's path; played by the views through the audio service.
    std::string onClickAudio;

    std::string LocaDescription() const override { return locaDescription; }
    // The farm view on a farm scene other than the fake friend's farm, the adventure view
    // everywhere else.
    std::string ViewType() const override;
    ::tolvan::RewardCategory RewardCategory() const override { return ::tolvan::RewardCategory::Companion; }
    std::string RewardCategoryKey() const override { return "category.companion"; }
    engine::SpriteRef RewardCategoryIcon() const override { return nullptr; }

    // Whether the scene shown now is a farm other than the fake friend's farm; the scene
    // views live above the records, so the companions' feature answers this.
    static inline std::function<bool()> IsFarmCompanionScene;
};

}  // namespace tolvan
