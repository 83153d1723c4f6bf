/*
 * Holds fixed desc ids and two grid measures as const members with their values written in place,
 * so a default-constructed object is complete without reading any asset. DesignDB keeps one as
 * constants, and each typed accessor passes one of these ids to GetById. Changing a value takes a
 * rebuild and has to match an id in the design data, or the accessor yields none.
 */
#pragma once

// The well-known desc ids that the typed accessors of the design database read. Shared
// with the design data; every design database makes its own copy.

#include <cstdint>
#include <vector>

namespace tolvan {

// The const members rule out assignment: an object can be copy constructed but not overwritten,
// and a class that holds one, such as DesignDB, loses its default assignment as well.
class DesignDBDesc {
public:
    const float tileSize = 0.7f;
    const float gridToWorldOffset = 0.01f;

    const int32_t spamDescId = 130008;
    const int32_t friendlistDescId = 130009;
    const int32_t friendReferralDescId = 130003;
    // The FarmerDesc accessor reads this id, so the record under 100001 has to be a FarmerDesc.
    const int32_t playerDescId = 100001;
    const int32_t newPlayerDescId = 130001;
    const int32_t unlocksDescId = 130002;
    const int32_t storageConfigDescId = 130004;
    const int32_t matchMakingDescId = 130005;
    const int32_t featureUnlockDescId = 130010;
    const int32_t experiencePlayerDescId = 90001;
    const int32_t experienceFriendDescId = 90002;
    const int32_t experienceReputationDescId = 90003;
    const int32_t initialCompanionDescId = 70002;
    const int32_t resDropObjDescId = 130006;
    const int32_t giftingObjectDescId = 350001;
    const int32_t treasureFindingDescId = 130007;
    const int32_t farmJournalDescId = 130013;
    const int32_t roomDescConfigDescId = 130014;
    const int32_t giftingConfigDescId = 130016;
    const int32_t fakeFriendConfigDescId = 130025;
    const int32_t fertilizeConfigDescId = 130024;
    const int32_t tutorialEndQuestDescId = 14666;
    // Same value as tutorialEndQuestDescId: both mean quest 14666 but are separate members, so
    // changing one does not move the other.
    const int32_t tutorialAllAssetsRequiredQuestDescId = 14666;
    const int32_t farmDescId = 60001;
    const int32_t deepForestDescId = 60025;
    const int32_t fakeFriendFarmDescId = 60005;
    const int32_t cargoboardDescId = 560001;
    const int32_t buffAreaDescId = 160007;
    const int32_t skipTimersGenericDescId = 140001;
    const int32_t skipTimersCropsDescId = 140002;
    const int32_t skipTimersProductionDescId = 140003;
    const int32_t skipTimersBuildingDescId = 140004;
    const int32_t skipTimersCraftingDescId = 140005;
    const int32_t skipTimersCargoboardDescId = 140006;
    const int32_t skipTimersEventGenericDescId = 140007;
    const int32_t skipTimersEventCropsDescId = 140008;
    const int32_t skipTimersEventProductionDescId = 140009;
    const int32_t dailyResetDescId = 130012;
    const int32_t tailorDescId = 130017;
    const int32_t characterCustomizationDescId = 130019;
    const int32_t friendExpConfigId = 130021;
    const int32_t dailyQuestConfigId = 130026;
    const int32_t currencyCoinsDescId = 50001;
    const int32_t currencyGemsDescId = 50002;
    const int32_t currencySkipTimersDescId = 50025;
    const int32_t energyDescId = 130022;
    const int32_t dailyLoginDescId = 130023;
    const int32_t currencyCharacterModificationDescId = 50021;
    const int32_t constructionSiteDescId = 130011;
    const int32_t buildingFarmBuffDescId = 230278;

    // Empty, so a loop over it runs zero times; front() or index 0 would be undefined behaviour.
    const std::vector<int32_t> debuffStaminaDescIds{};
    const std::vector<int32_t> defaultOrderboardDescIds{420001, 420003};
    const std::vector<int32_t> triggerQuestsDescIds{14113};
};

}  // namespace tolvan
