/*
 * Gives feature code compile-time names for design records that it must single out, together with
 * two measures of the placement grid. Nothing here loads or checks a record: a name is just a
 * number until it is passed to a lookup such as the design database's GetById, which answers null
 * when no record has that id. A changed number therefore still compiles and shows up only at run
 * time, so constants and design data have to change together. The class holds no state, and its
 * members are used without an object.
 */
#pragma once

// The desc ids that feature code names directly, shared with the design data, and the
// placement grid's measures. Where two names share an id they name the same desc. They
// sit with the records, which name some of them too, below the design database.

#include <array>
#include <cstdint>

namespace tolvan {

class DesignDBConstants {
public:
    // Desc ids start at 1; 0 and below name no record.
    static constexpr bool IsValidDescId(int32_t maybeDescId) { return maybeDescId > 0; }

    // 0.7 has no exact float form, so adding it up tile by tile gathers rounding error.
    // Multiplying a tile index by it rounds far less: index 10 gives about 7.
    static constexpr float TileSize = 0.7f;
    // Written as its own number and not derived from TileSize, so changing one leaves the other as
    // it was. At these values it is a seventieth of TileSize.
    static constexpr float GridToWorldOffset = 0.01f;

    // Currencies.
    static constexpr int32_t CurrencyCoinsDescId = 50001;
    static constexpr int32_t CurrencyGemsDescId = 50002;
    static constexpr int32_t CurrencyStaminaPotionDescId = 50003;
    static constexpr int32_t CurrencyCharacterModificationDescId = 50021;
    // A desc id like its neighbours although the name ends in plain Id, so a text search for
    // DescId misses it. SocialTownSceneGroupId below is the same.
    static constexpr int32_t CurrencyTimerSkipsId = 50025;
    // Configuration descs.
    static constexpr int32_t StorageConfigDescId = 130004;
    static constexpr int32_t SpamDescId = 130008;
    static constexpr int32_t ConstructionSiteDescId = 130011;
    static constexpr int32_t RoomDecoConfigDescId = 130014;
    static constexpr int32_t AchievementsConfigDescId = 130017;
    static constexpr int32_t EnergyDescId = 130022;
    static constexpr int32_t DailyLoginDescId = 130023;
    static constexpr int32_t FertilizerDescId = 130024;
    static constexpr int32_t FarmExpansionConfigDescId = 130025;
    // The gaps in this run are not free numbers: 130020, for one, is taken by NonSpawnDescId
    // further down.
    static constexpr int32_t DailyQuestsDescId = 130026;
    // Experience.
    static constexpr int32_t ExperiencePlayerDescId = 90001;
    static constexpr int32_t ExperienceEventDescId = 90004;
    // Tools.
    static constexpr int32_t HandToolDescId = 40001;
    static constexpr int32_t FishingRodDescId = 40031;
    // Items and objects.
    static constexpr int32_t ItemBreadDescId = 20052;
    static constexpr int32_t ObjPineTreeDescId = 30005;
    // Customization.
    static constexpr int32_t SpecificMaleCustomizationPartDescId = 150007;
    // Emotes played on a slot-machine win or loss.
    static constexpr int32_t SlotMachineWinDescId = 180008;
    static constexpr int32_t SlotMachineLose1DescId = 180009;
    static constexpr int32_t SlotMachineLose2DescId = 180010;
    // Buildings.
    static constexpr int32_t PlotBuildingDescId = 230001;
    static constexpr int32_t OrderboardBuildingDescId = 230046;
    static constexpr int32_t ShipmentBuildingDescId = 230047;
    static constexpr int32_t BarnDescId = 230061;
    // Equal to BarnDescId, so a comparison with either name matches the same record. The two
    // cannot both be case labels of one switch, since duplicate values do not compile, and a map
    // keyed by desc id holds one entry for both.
    static constexpr int32_t BuildingStorageDescId = 230061;
    static constexpr int32_t SeedShopDescId = 230063;
    static constexpr int32_t BuildingPlayerHouseDescId = 230064;
    static constexpr int32_t ToolUpgradeBuildingDescId = 230092;
    static constexpr int32_t BuildingFarmBuffDescId = 230278;
    // Has to stay equal to BuildingFarmBuffDescId: changing one number alone would split code that
    // uses the two names for one record.
    static constexpr int32_t FarmBuffDescId = 230278;
    // From here the building ids leave the 230000 range for 430000, so a test on the number range
    // cannot tell whether an id is a building.
    static constexpr int32_t FishmentBuildingDescId = 430203;
    static constexpr int32_t CargoboardBuildingDescId = 430212;
    static constexpr int32_t AirshipPlatformDescId = 430213;
    static constexpr int32_t KitchenBuildingDescId = 430243;
    // Scenes.
    static constexpr int32_t FarmDescId = 60001;
    static constexpr int32_t HouseInteriorSceneDescId = 60008;
    // Scene groups.
    static constexpr int32_t FarmSceneGroupDescId = 210001;
    static constexpr int32_t Forest1SceneGroupDescId = 210006;
    static constexpr int32_t SocialTownSceneGroupId = 210012;
    static constexpr int32_t VilageSceneGroupDescId = 210017;
    // The same id as the line above, so a check for one scene group also holds for the other, and
    // the order of such checks decides which branch runs.
    static constexpr int32_t IslandSceneGroupDescId = 210017;
    static constexpr int32_t FakeFriendFarmSceneGroupDescId = 210018;
    static constexpr int32_t HouseInteriorSceneGroupDescId = 210019;
    // Tutorial data.
    static constexpr int32_t ShipmentTutorialDataDescId = 370003;
    static constexpr int32_t FishShipmentTutorialDataDescId = 370004;
    static constexpr int32_t EventPassTutorialDataDescId = 370005;
    static constexpr int32_t MapQuestEmptyTutorialDataDescId = 370008;
    // Shares 370008 with MapQuestEmptyTutorialDataDescId, so anything stored by this id, such as a
    // mark in a set, counts for both names.
    static constexpr int32_t ConstructionBubbleUnlockTutorialDataDescId = 370008;
    static constexpr int32_t CargoboardTutorialDataDescId = 370014;
    static constexpr int32_t FriendReferralTutorialDataDescId = 370015;
    static constexpr int32_t AZMinigameTutorialDataDescId = 370016;
    static constexpr int32_t DailyQuestsTutorialDataDescId = 370017;
    static constexpr int32_t ExpeditionTutorialDataDescId = 370018;
    static constexpr int32_t TropicalIslandTutorialDataDescId = 370019;
    static constexpr int32_t FarmBuffUiTutorialDataDescId = 370022;
    static constexpr int32_t FlexibleInteractionUiTutorialDataDescId = 370025;
    static constexpr int32_t StorageFullInteractionUiTutorialDataDescId = 370027;
    static constexpr int32_t CookingMinigameTutorialDataDescId = 370028;
    static constexpr int32_t AchievementTutorialDataDescId = 370030;
    // Other features.
    static constexpr int32_t NonSpawnDescId = 130020;
    static constexpr int32_t DefaultOrderboardDescId = 420001;
    static constexpr int32_t JournalQuestChainDescId = 500425;
    static constexpr int32_t CargoboardDescId = 560001;
    static constexpr int32_t TropicalIslandExpeditionDescId = 600001;
    static constexpr int32_t ComboCookingMinigameDescId = 380001;

    // The parts of the farm buff that are shown.
    static constexpr std::array<int32_t, 4> displayedFarmBuffPartDescIds{20318, 20319, 20320, 20321};
};

}  // namespace tolvan
