/*
 * Holds the sprite references as plain public members, which the readers set up by RegisterType
 * fill from the record's JSON. VisualDB::MiscSprites loads the record on first use and hands out
 * the same const instance afterwards.
 */
#pragma once

// The visual database's shared sprites: quest markers, category and quest-type icons, lock and door icons.

#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "world/assets/ComponentTemplate.h"

namespace tolvan {

// A new member also needs an entry in RegisterType, under the name used in the JSON, or it keeps
// its default value after a read.
class UiSpritesMisc {
public:
    engine::SpriteRef QuestOpen;
    engine::SpriteRef QuestCompletable;
    engine::SpriteRef Coop;
    engine::SpriteRef ExclamationMark;
    engine::SpriteRef GiftIcon;
    engine::SpriteRef BubbleItemDeliverable;
    engine::SpriteRef ConstructionConditionIcon;
    engine::SpriteRef TransparentSprite;
    engine::SpriteRef LockIcon;
    engine::SpriteRef GoodsIcon;
    engine::SpriteRef MaterialsIcon;
    engine::SpriteRef CropsIcon;
    engine::SpriteRef QuestTypeGift;
    engine::SpriteRef QuestTypeAddFriend;
    engine::SpriteRef QuestTypeFertilizeCrop;
    engine::SpriteRef QuestTypeFillCrate;
    engine::SpriteRef QuestTypeFillFriendCargoCrate;
    engine::SpriteRef QuestTypeAskForCargoHelp;
    engine::SpriteRef QuestTypeCompleteCargoBoat;
    engine::SpriteRef QuestTypeCompleteMapQuest;
    engine::SpriteRef QuestTypeBuyFarmExpansion;
    engine::SpriteRef QuestTypeSpendEnergy;
    engine::SpriteRef QuestTypeCollectProductions;
    engine::SpriteRef QuestTypeInteractAny;
    engine::SpriteRef QuestTypeUseFarmBuff;
    engine::SpriteRef QuestTypeEnterArea;
    engine::SpriteRef CategoryIconCurrency;
    engine::SpriteRef CategoryIconGem;
    engine::SpriteRef CategoryIconExperience;
    engine::SpriteRef CategoryIconCompanion;
    engine::SpriteRef CategoryIconEnergy;
    engine::SpriteRef CategoryIconCustomization;
    engine::SpriteRef CategoryIconChest;
    engine::SpriteRef CategoryIconResource;
    engine::SpriteRef CategoryIconMaterial;
    engine::SpriteRef CategoryIconCrop;
    engine::SpriteRef CategoryIconGood;
    engine::SpriteRef CategoryIconFish;
    engine::SpriteRef ExitHouseIcon;
    engine::SpriteRef BuildHouseIcon;
    // The one list among the single sprites, registered with Sprites instead of Sprite. It keeps
    // the order of the JSON array and is empty when the field is null.
    std::vector<engine::SpriteRef> DailyQuestsMedalIcons;
    engine::SpriteRef DoorIcon;
    engine::SpriteRef DecorationIcon;
    // Has to run before the record is read; calls after the first do nothing.
    static void RegisterType();
};

}  // namespace tolvan
