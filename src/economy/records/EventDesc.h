#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "economy/records/ExperienceCurve.h"
#include "economy/records/IExperienceLevel.h"
#include "engine/math/Math.h"
#include "engine/ui/Sprite.h"
#include "world/desc/DescAmount.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

// A pair of desc ids: what the event adds (value) to which thing (key).
class EventDescEntry {
public:
    int32_t keyDescId = 0;
    int32_t valueDescId = 0;
};

// One row of an event's level track: its experience span and the rewards for everyone and
// for pass holders.
class EventExperienceLevel : public IExperienceLevel {
public:
    int32_t RelativeExperience() const override { return relativeExperience; }

    int32_t relativeExperience = 0;
    std::vector<DescAmount> rewardsFree;
    std::vector<DescAmount> rewardsPass;
};

// A trophy reached at a level row by the event's end.
class EventLevelEndReward {
public:
    int32_t minLevel = 0;
    DescAmount reward;
};

// A timed event: its level track with free and pass rewards, what it adds to other
// features while it runs, and the art of its windows.
class EventDesc : public ObjDesc, public ExperienceCurve {
public:
    std::string locaDescription;
    std::string locaDescriptionWithPass;
    int32_t minRequiredLevel = 0;
    // -1: no event experience, hence no levels and no pass.
    int32_t eventExperienceDescId = -1;
    float compensationCoinMultiplier = 0.0f;
    std::vector<int32_t> eventItems;
    std::vector<int32_t> eventCurrencies;
    std::vector<int32_t> orderboards;
    std::vector<int32_t> eventOffers;
    // Scene group → item the world map lists as a resource there.
    std::vector<EventDescEntry> sceneGroupResources;
    int32_t eventOfferEarlyEndMinutes = 0;
    // Building → recipe the event adds to it.
    std::vector<EventDescEntry> additionalRecipes;
    // Plot → crop cycle the event adds to it.
    std::vector<EventDescEntry> additionalCrops;
    int32_t eventAboutToEndNotification = 0;
    int32_t tutorialDataEventStartDescId = 0;
    int32_t orderboardBonusRewardPoolDescId = -1;
    std::vector<EventExperienceLevel> levels;
    // Empty, or bronze, silver and gold.
    std::vector<EventLevelEndReward> eventEndRewards;
    engine::SpriteRef eventPassBackground;
    engine::Color eventPassBackgroundColor{0.09f, 0.46f, 0.94f, 1.0f};
    engine::Color eventPassBackgroundGradient{0.2f, 0.65f, 0.87f, 1.0f};
    int32_t maxLevel = 0;
    int32_t passGemPrice = 0;
    DescAmount orderboardRewardLimit;
    int32_t bonusTiersStartLevel = 0;
    // Without it neither the started nor the about-to-end popup shows.
    engine::SpriteRef eventStartedPopupImage;
    engine::SpriteRef eventStartedBackgroundImage;
    engine::SpriteRef premiumDetailsLeftArtwork;
    std::vector<engine::SpriteRef> orderboardHeaders;
    bool noRainOnFarmDuringEvent = false;
    engine::SpriteRef OrderboadEventBonusRewardIcon;

    bool HasEventExperience() const { return eventExperienceDescId != -1; }

    std::string LocaDescription() const override { return locaDescription; }
    int32_t MaxLevel() const override { return maxLevel; }
    std::vector<const IExperienceLevel*> Levels() const override;
    int32_t DescId() const override { return id; }
    std::string DescName() const override { return descName(); }

    // The free or pass column of row `level` (0-based); none, logged, outside the rows.
    std::vector<DescAmount> GetLevelRewards(int32_t level, bool passRewards) const;
    std::set<int32_t> GetCropCyclesForPlot(int32_t plotDescId) const;
    std::set<int32_t> GetEventRecipesForBuilding(int32_t buildingDescId) const;
    // Whether the desc exists only for this event: an added recipe or crop, an event item,
    // or a reward of a row.
    bool IsAssociatedWithEvent(int32_t descId) const;

    // Registers "Tolvan.EventDesc" and its row types.
    static void RegisterType();
};

}  // namespace tolvan
