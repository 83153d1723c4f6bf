#include "quests/QuickHelp.h"

#include <array>

namespace tolvan {

namespace {

struct ConditionKind {
    std::string_view type;
    std::string_view conditionClass;
    bool supportsQuickHelp;
};

// Every objective kind by the type its record names, with the class that stands for it and
// whether it offers guidance; some offer it without anything to show (a quest to complete,
// a treasure, a claim): their button is there and does nothing.
constexpr std::array<ConditionKind, 48> ConditionKinds = {{
    {"ItemSilo", "ConditionItemSilo", true},
    {"ItemPickup", "ConditionItemPickup", true},
    {"BuildingOwned", "ConditionBuildingOwned", true},
    {"Interaction", "ConditionInteraction", true},
    {"FindObjects", "ConditionFindObjects", false},
    {"ObjectsInsideArea", "ConditionObjectsInsideArea", true},
    {"TreasureFinding", "ConditionTreasureFinding", true},
    {"CompleteQuest", "ConditionCompleteQuest", true},
    {"Construct", "ConditionConstruct", true},
    {"PlantSeed", "ConditionPlantSeed", true},
    {"StartProduction", "ConditionStartProduction", true},
    {"Void", "ConditionVoid", true},
    {"TravelTo", "ConditionTravelTo", true},
    {"BuyProduct", "ConditionBuyProduct", false},
    {"BuildingInteraction", "ConditionBuildingInteraction", true},
    {"ConstructionSiteOwned", "ConditionConstructionSiteOwned", true},
    {"CharacterModification", "ConditionCharacterModification", false},
    {"UpgradeTool", "ConditionUpgradeTool", true},
    {"ReachPlayerLevel", "ConditionReachPlayerLevel", true},
    {"MeetPlayer", "ConditionMeetPlayer", false},
    {"HarvestTogether", "ConditionHarvestTogether", false},
    {"ComboMinigame", "ConditionComboMinigame", true},
    {"UseEmote", "ConditionUseEmote", false},
    {"AddFriend", "ConditionFriendAdd", true},
    {"ReachFriendLevel", "ConditionReachFriendLevel", true},
    {"InviteFriendToZone", "ConditionInviteFriendToZone", false},
    {"FinishQuestTogether", "ConditionFinishQuestTogether", false},
    {"FriendExpGained", "ConditionFriendExpGained", false},
    {"TextOnly", "ConditionTextOnly", false},
    {"Crafting", "ConditionCrafting", true},
    {"QuestClaim", "ConditionQuestClaim", true},
    {"CompleteOrders", "ConditionCompleteOrders", true},
    {"SendGift", "ConditionSendGift", true},
    {"FertilizeCrop", "ConditionFertilizeCrop", true},
    {"UnlockFarmExpansion", "ConditionUnlockFarmExpansion", true},
    {"FillCargoCrate", "ConditionFillCargoCrate", true},
    {"CompleteCargoBoat", "ConditionCompleteCargoBoat", true},
    {"AskForCargoHelp", "ConditionAskForCargoHelp", true},
    {"FillFriendCargoCrate", "ConditionFillFriendCargoCrate", true},
    {"CollectProduction", "ConditionCollectProduction", true},
    {"SpendEnergy", "ConditionSpendEnergy", true},
    {"CompleteMapQuest", "ConditionCompleteMapQuest", true},
    {"GetOrderboardChest", "ConditionGetOrderboardChest", true},
    {"UseFarmBuff", "ConditionUseFarmBuff", true},
    {"Dialogue", "ConditionDialogue", false},
    {"BuildingUpgrade", "ConditionBuildingUpgrade", true},
    {"EnterArea", "ConditionEnterArea", true},
    {"PlaceDecoration", "ConditionPlaceDecoration", true},
}};

const ConditionKind* Find(std::string_view type) {
    for (const ConditionKind& kind : ConditionKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

}  // namespace

std::string_view QuickHelp::ConditionClassOf(const QuestConditionDesc& condition) {
    const ConditionKind* kind = Find(condition.type);
    return kind != nullptr ? kind->conditionClass : std::string_view();
}

bool QuickHelp::SupportsQuickHelp(const QuestConditionDesc& condition) {
    const ConditionKind* kind = Find(condition.type);
    return kind != nullptr && kind->supportsQuickHelp;
}

}  // namespace tolvan
