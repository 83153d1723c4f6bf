#pragma once

#include <cstdint>

namespace tolvan {

// The kind of a quest objective; the number is the design data's and the server's.
// `BuyItemFromMarketstand` has no condition class: no objective of that kind exists.
enum class ConditionTypes : int32_t {
    ItemSilo = 0,
    ItemPickup = 1,
    BuildingOwned = 2,
    Interaction = 3,
    FindObjects = 4,
    ObjectsInsideArea = 5,
    TreasureFinding = 6,
    CompleteQuest = 7,
    Construct = 8,
    PlantSeed = 9,
    StartProduction = 10,
    Void = 11,
    TravelTo = 12,
    BuyProduct = 13,
    BuildingInteraction = 14,
    ConstructionSiteOwned = 15,
    CharacterModification = 16,
    UpgradeTool = 17,
    ReachPlayerLevel = 18,
    MeetPlayer = 19,
    HarvestTogether = 20,
    ComboMinigame = 21,
    UseEmote = 22,
    AddFriend = 23,
    ReachFriendLevel = 24,
    InviteFriendToZone = 25,
    FinishQuestTogether = 26,
    BuyItemFromMarketstand = 27,
    FriendExpGained = 28,
    TextOnly = 29,
    Crafting = 30,
    QuestClaim = 31,
    CompleteOrders = 32,
    SendGift = 33,
    FertilizeCrop = 34,
    UnlockFarmExpansion = 35,
    FillCargoCrate = 36,
    CompleteCargoBoat = 37,
    AskForCargoHelp = 38,
    FillFriendCargoCrate = 39,
    CollectProduction = 40,
    SpendEnergy = 41,
    CompleteMapQuest = 42,
    GetOrderboardChest = 43,
    UseFarmBuff = 44,
    Dialogue = 45,
    BuildingUpgrade = 46,
    EnterArea = 47,
    PlaceDecoration = 48,
};

}  // namespace tolvan
