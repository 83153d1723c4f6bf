/*
 * Ties each JSON field name of the sprite record to the UiSpritesMisc member that it fills, and
 * registers the class as "Tolvan.UiSpritesMisc". VisualDB::RegisterTypes runs this before
 * VisualDB::MiscSprites asks the asset manager for the record, so the field readers are in place
 * when the asset is read.
 */
#include "world/visual/UiSpritesMisc.h"

#include "world/visual/VisualRecordFields.h"

namespace tolvan {

// A member that is not listed here is not filled when the record is read. The name and the member
// pointer are paired by hand: nearly all members share the type SpriteRef, so the compiler accepts
// a swapped pair, and one icon would then show up in place of another.
void UiSpritesMisc::RegisterType() {
    // The initializer of a local static runs once, even with several threads calling, so repeated
    // calls do not register the class again.
    static const bool registered = [] {
        // Sprite assigns one reference read from the field's JSON. Sprites clears its list first,
        // then appends one reference per array entry in order: three entries give three sprites,
        // null gives an empty list, and anything else that is not an array reports an error and
        // leaves the list empty.
        VisualRecordFields<UiSpritesMisc>("Tolvan.UiSpritesMisc")
            .Sprite("QuestOpen", &UiSpritesMisc::QuestOpen)
            .Sprite("QuestCompletable", &UiSpritesMisc::QuestCompletable)
            .Sprite("Coop", &UiSpritesMisc::Coop)
            .Sprite("ExclamationMark", &UiSpritesMisc::ExclamationMark)
            .Sprite("GiftIcon", &UiSpritesMisc::GiftIcon)
            .Sprite("BubbleItemDeliverable", &UiSpritesMisc::BubbleItemDeliverable)
            .Sprite("ConstructionConditionIcon", &UiSpritesMisc::ConstructionConditionIcon)
            .Sprite("TransparentSprite", &UiSpritesMisc::TransparentSprite)
            .Sprite("LockIcon", &UiSpritesMisc::LockIcon)
            .Sprite("GoodsIcon", &UiSpritesMisc::GoodsIcon)
            .Sprite("MaterialsIcon", &UiSpritesMisc::MaterialsIcon)
            .Sprite("CropsIcon", &UiSpritesMisc::CropsIcon)
            .Sprite("QuestTypeGift", &UiSpritesMisc::QuestTypeGift)
            .Sprite("QuestTypeAddFriend", &UiSpritesMisc::QuestTypeAddFriend)
            .Sprite("QuestTypeFertilizeCrop", &UiSpritesMisc::QuestTypeFertilizeCrop)
            .Sprite("QuestTypeFillCrate", &UiSpritesMisc::QuestTypeFillCrate)
            .Sprite("QuestTypeFillFriendCargoCrate", &UiSpritesMisc::QuestTypeFillFriendCargoCrate)
            .Sprite("QuestTypeAskForCargoHelp", &UiSpritesMisc::QuestTypeAskForCargoHelp)
            .Sprite("QuestTypeCompleteCargoBoat", &UiSpritesMisc::QuestTypeCompleteCargoBoat)
            .Sprite("QuestTypeCompleteMapQuest", &UiSpritesMisc::QuestTypeCompleteMapQuest)
            .Sprite("QuestTypeBuyFarmExpansion", &UiSpritesMisc::QuestTypeBuyFarmExpansion)
            .Sprite("QuestTypeSpendEnergy", &UiSpritesMisc::QuestTypeSpendEnergy)
            .Sprite("QuestTypeCollectProductions", &UiSpritesMisc::QuestTypeCollectProductions)
            .Sprite("QuestTypeInteractAny", &UiSpritesMisc::QuestTypeInteractAny)
            .Sprite("QuestTypeUseFarmBuff", &UiSpritesMisc::QuestTypeUseFarmBuff)
            .Sprite("QuestTypeEnterArea", &UiSpritesMisc::QuestTypeEnterArea)
            .Sprite("CategoryIconCurrency", &UiSpritesMisc::CategoryIconCurrency)
            .Sprite("CategoryIconGem", &UiSpritesMisc::CategoryIconGem)
            .Sprite("CategoryIconExperience", &UiSpritesMisc::CategoryIconExperience)
            .Sprite("CategoryIconCompanion", &UiSpritesMisc::CategoryIconCompanion)
            .Sprite("CategoryIconEnergy", &UiSpritesMisc::CategoryIconEnergy)
            .Sprite("CategoryIconCustomization", &UiSpritesMisc::CategoryIconCustomization)
            .Sprite("CategoryIconChest", &UiSpritesMisc::CategoryIconChest)
            .Sprite("CategoryIconResource", &UiSpritesMisc::CategoryIconResource)
            .Sprite("CategoryIconMaterial", &UiSpritesMisc::CategoryIconMaterial)
            .Sprite("CategoryIconCrop", &UiSpritesMisc::CategoryIconCrop)
            .Sprite("CategoryIconGood", &UiSpritesMisc::CategoryIconGood)
            .Sprite("CategoryIconFish", &UiSpritesMisc::CategoryIconFish)
            .Sprite("ExitHouseIcon", &UiSpritesMisc::ExitHouseIcon)
            .Sprite("BuildHouseIcon", &UiSpritesMisc::BuildHouseIcon)
            .Sprites("DailyQuestsMedalIcons", &UiSpritesMisc::DailyQuestsMedalIcons)
            .Sprite("DoorIcon", &UiSpritesMisc::DoorIcon)
            .Sprite("DecorationIcon", &UiSpritesMisc::DecorationIcon);
        // The value only gives the static something to hold; the cast to void below keeps
        // compilers from warning that it is unused.
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
