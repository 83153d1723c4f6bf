/*
 * Describes world's desc records to the type registry: a registered name, a base class and, where
 * the class adds any, the fields paired with the C++ members they fill.
 * RegisterWorldConfigRecordTypes is the way in and runs three helpers, which keep no state of
 * their own and only add to the shared TypeRegistry. Bases such as IconDesc, LevelLockedDesc and
 * ExchangeableDesc come from RegisterWorldRecordTypes, which RegisterWorld adds just before this
 * function. Most fields use the generic Field call, while a decoration's material and prefab,
 * sprites and a character's appearance go through FieldWith and a reader of their own.
 */
#include "world/feature/WorldConfigRecordTypes.h"

#include "avatars/records/CustomizationDesc.h"
#include "avatars/records/FarmerDesc.h"
#include "buildings/records/BuildingDesc.h"
#include "buildings/records/PlaceableAreaDesc.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/records/DailyLoginDesc.h"
#include "economy/records/EnergyDesc.h"
#include "economy/records/ExperienceDesc.h"
#include "economy/records/Price.h"
#include "economy/records/PrivateOfferDesc.h"
#include "economy/records/ProductDesc.h"
#include "engine/render/MaterialReader.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "npc/records/CompanionDesc.h"
#include "orders/records/CargoEntryDesc.h"
#include "orders/records/ExpeditionDesc.h"
#include "orders/records/OrderboardDesc.h"
#include "production/records/FarmBuffDesc.h"
#include "quests/records/MapQuestSlotDesc.h"
#include "quests/records/QuestDesc.h"
#include "social/records/EmoteDesc.h"
#include "social/records/GiftObjectDesc.h"
#include "world/assets/AssetEntry.h"
#include "world/assets/TemplateAsset.h"
#include "world/records/AreaDesc.h"
#include "world/records/CharacterCreationDesc.h"
#include "world/records/ComboDesc.h"
#include "world/records/ConfigDescs.h"
#include "world/records/ConsumableDesc.h"
#include "world/desc/DescIndex.h"
#include "world/desc/DescState.h"
#include "world/records/FakeFriendConfigDesc.h"
#include "world/records/FeatureUnlockDesc.h"
#include "world/records/FertilizeConfigDesc.h"
#include "world/records/GiftingConfigDesc.h"
#include "world/records/ItemDesc.h"
#include "world/records/LevelMoodDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/records/RoomDecoDesc.h"
#include "world/records/SceneDesc.h"
#include "world/records/SceneGroupDesc.h"
#include "world/records/SkipTimersDesc.h"
#include "world/records/SocialConfigDescs.h"
#include "world/desc/StaticObjDesc.h"
#include "world/records/SpawnableDynamicFenceDesc.h"
#include "world/scene/ObjectSpawner.h"
#include "world/scene/ObjectSpawnerGroup.h"
#include "world/scene/PersistentObjectSpawner.h"
#include "world/scene/SpawnpointBehaviour.h"
#include "world/scene/SpawnpointGroupBehaviour.h"
#include "world/records/ToolDesc.h"
#include "world/records/UnlockDesc.h"

namespace tolvan {

namespace {

using engine::TypeRegistry;

// The string in a Field call and the member pointer beside it are tied together only here.
// Renaming a member breaks the build at its line, but a misspelt string still compiles and no
// longer matches the name used in the data. A member added to one of these structs is not picked
// up until it gets a line of its own.
void RegisterItemAndProductionDescs() {
    // ExchangeableDesc adds replacementCost and baseSellPrice to the icon fields but no
    // levelRequirement, so an item's level is its own unlockLevel. Recipes and tools inherit
    // levelRequirement from LevelLockedDesc instead.
    TypeRegistry::Register<ItemDesc>("Tolvan.ItemDesc")
        .Base<ExchangeableDesc>()
        .Field("itemType", &ItemDesc::itemType)
        .Field("unlockLevel", &ItemDesc::unlockLevel)
        .Field("dropCondition", &ItemDesc::dropCondition)
        .Field("sellFromBarn", &ItemDesc::sellFromBarn)
        .Field("isQuestItem", &ItemDesc::isQuestItem)
        .Field("directToolRequirement", &ItemDesc::directToolRequirement)
        .Field("buildingDescIdRequirements", &ItemDesc::buildingDescIdRequirements)
        .Field("toolRequirements", &ItemDesc::toolRequirements)
        .Field("sourceDescId", &ItemDesc::sourceDescId)
        .Field("locaDescription", &ItemDesc::locaDescription);
    // The inherited Icon is not the last word for a consumable: RecordExtensionMethods::GetIcon
    // shows a storage consumable with the icon of the building it adds.
    TypeRegistry::Register<ConsumableDesc>("Tolvan.ConsumableDesc")
        .Base<IconDesc>()
        .Field("type", &ConsumableDesc::type)
        .Field("param", &ConsumableDesc::param)
        .Field("locaDescription", &ConsumableDesc::locaDescription);
    // GetIcon borrows the icon of a recipe's result, so a change to result also changes how the
    // recipe looks.
    TypeRegistry::Register<RecipeDesc>("Tolvan.RecipeDesc")
        .Base<LevelLockedDesc>()
        .Field("result", &RecipeDesc::result)
        .Field("productionTime", &RecipeDesc::productionTime)
        .Field("isEvent", &RecipeDesc::isEvent)
        .Field("ingredients", &RecipeDesc::ingredients)
        .Field("experienceAmount", &RecipeDesc::experienceAmount)
        .Field("locaDescription", &RecipeDesc::locaDescription);
    // The keys mix two spellings, such as toolType and FarmerAnimController, and each equals its
    // member's name. Keep the case as it stands when editing, because "Model" and "model" are
    // different strings.
    TypeRegistry::Register<ToolDesc>("Tolvan.ToolDesc")
        .Base<LevelLockedDesc>()
        .Field("locaDescription", &ToolDesc::locaDescription)
        .Field("toolType", &ToolDesc::toolType)
        .Field("toolLevel", &ToolDesc::toolLevel)
        .Field("upgradePrice", &ToolDesc::upgradePrice)
        .Field("harvestDps", &ToolDesc::harvestDps)
        .Field("coopMultiplier", &ToolDesc::coopMultiplier)
        .Field("FarmerAnimController", &ToolDesc::FarmerAnimController)
        .Field("Model", &ToolDesc::Model)
        .Field("DefaultImpactFx", &ToolDesc::DefaultImpactFx)
        .Field("UpgradeToolAnimation", &ToolDesc::UpgradeToolAnimation)
        .Field("ToolParent", &ToolDesc::ToolParent)
        .Field("CustomInstantiationName", &ToolDesc::CustomInstantiationName)
        .Field("DefaultImpactFxParent", &ToolDesc::DefaultImpactFxParent)
        .Field("OnlyShowWhenUsed", &ToolDesc::OnlyShowWhenUsed)
        .Field("locaToolMissing", &ToolDesc::locaToolMissing)
        .Field("priority", &ToolDesc::priority)
        .Field("harvestableDescIds", &ToolDesc::harvestableDescIds);
    TypeRegistry::Register<ComboDesc>("Tolvan.ComboDesc")
        .Base<IconDesc>()
        .Field("ingredients", &ComboDesc::ingredients)
        .Field("discoveryRewards", &ComboDesc::discoveryRewards)
        .Field("standardRewards", &ComboDesc::standardRewards)
        .Field("locaDescription", &ComboDesc::locaDescription);
    // Sits directly on ObjDesc, so unlike ComboDesc it has no Icon or BigIcon entry. Its links to
    // other records, such as failureComboDescId and the two skipTimers ids, are only named here;
    // this function does not look the records up.
    TypeRegistry::Register<ComboMinigameDesc>("Tolvan.ComboMinigameDesc")
        .Base<ObjDesc>()
        .Field("unlockLevel", &ComboMinigameDesc::unlockLevel)
        .Field("ingredientDescList", &ComboMinigameDesc::ingredientDescList)
        .Field("validComboDescList", &ComboMinigameDesc::validComboDescList)
        .Field("failureComboDescId", &ComboMinigameDesc::failureComboDescId)
        .Field("numberOfSlots", &ComboMinigameDesc::numberOfSlots)
        .Field("minIngredients", &ComboMinigameDesc::minIngredients)
        .Field("attempts", &ComboMinigameDesc::attempts)
        .Field("cooldownPerAttempt", &ComboMinigameDesc::cooldownPerAttempt)
        .Field("cooldownRefreshAttempts", &ComboMinigameDesc::cooldownRefreshAttempts)
        .Field("skipTimersComboDescId", &ComboMinigameDesc::skipTimersComboDescId)
        .Field("skipTimersAttemptsDescId", &ComboMinigameDesc::skipTimersAttemptsDescId);
    TypeRegistry::Register<SkipTimersDesc>("Tolvan.SkipTimersDesc")
        .Base<ObjDesc>()
        .Field("maxTime", &SkipTimersDesc::maxTime)
        .Field("skipCost", &SkipTimersDesc::skipCost);
    TypeRegistry::Register<FertilizeConfigDesc>("Tolvan.FertilizeConfigDesc")
        .Base<IconDesc>()
        .Field("fertilizersByLevel", &FertilizeConfigDesc::fertilizersByLevel)
        .Field("locaDescription", &FertilizeConfigDesc::locaDescription);
    TypeRegistry::Register<UnlockDesc>("Tolvan.UnlockDesc")
        .Base<ObjDesc>()
        .Field("unlocks", &UnlockDesc::unlocks)
        .Field("allBuildingUnlocks", &UnlockDesc::allBuildingUnlocks);
    // Shares the key "unlocks" with UnlockDesc above but fills a member of its own, so a change to
    // one entry does not reach the other.
    TypeRegistry::Register<FeatureUnlockDesc>("Tolvan.FeatureUnlockDesc")
        .Base<ObjDesc>()
        .Field("unlocks", &FeatureUnlockDesc::unlocks);
    TypeRegistry::Register<NewPlayerDesc>("Tolvan.NewPlayerDesc")
        .Base<ObjDesc>()
        .Field("startItems", &NewPlayerDesc::startItems);
    TypeRegistry::Register<StorageConfigDesc>("Tolvan.StorageConfigDesc")
        .Base<ObjDesc>()
        .Field("baseCapacity", &StorageConfigDesc::baseCapacity)
        .Field("sellDescId", &StorageConfigDesc::sellDescId)
        .Field("capacityThreshold", &StorageConfigDesc::capacityThreshold);
    // Two fields here hold engine assets and have their own readers. The material is returned by
    // its reader and assigned, while the prefab's reader is handed the member to fill, so the two
    // lambdas are not interchangeable.
    TypeRegistry::Register<RoomDecoDesc>("Tolvan.RoomDecoDesc")
        .Base<IconDesc>()
        .Field("cost", &RoomDecoDesc::cost)
        .Field("roomDecoType", &RoomDecoDesc::roomDecoType)
        .FieldWith("decoMaterial",
                   [](RoomDecoDesc& desc, const nlohmann::json& json, engine::ReadContext& context) {
                       // The result replaces whatever the member held before.
                       desc.decoMaterial = engine::ReadMaterial(json, context);
                   })
        .FieldWith("decoPrefab",
                   [](RoomDecoDesc& desc, const nlohmann::json& json, engine::ReadContext& context) {
                       TemplateAsset::ReadField(desc.decoPrefab, json, context);
                   })
        .Field("locaDescription", &RoomDecoDesc::locaDescription);
    // The defaults are four separate ids, for background, floor, walls and doors, and not a list.
    // A further kind of surface needs both a new member and a new line here.
    TypeRegistry::Register<RoomDecoConfigDesc>("Tolvan.RoomDecoConfigDesc")
        .Base<ObjDesc>()
        .Field("shop", &RoomDecoConfigDesc::shop)
        .Field("defaultBackgroundDescId", &RoomDecoConfigDesc::defaultBackgroundDescId)
        .Field("defaultFloorDescId", &RoomDecoConfigDesc::defaultFloorDescId)
        .Field("defaultWallsDescId", &RoomDecoConfigDesc::defaultWallsDescId)
        .Field("defaultDoorsDescId", &RoomDecoConfigDesc::defaultDoorsDescId);
}

// SceneDesc comes before FarmDesc and AdventureDesc, which name it as their Base; put a new scene
// type after it as well. SceneGroupDesc is not a scene in this sense: it stands on LevelLockedDesc
// and refers to a scene through sceneDescId.
void RegisterSceneDescs() {
    // The keys objectSpawners, objectSpawnerGroups and persistentObjectSpawners return in
    // SceneEventData, which RegisterWorldRecordTypes registers. The two registrations are
    // independent, so renaming a key here leaves the event's key as it was.
    TypeRegistry::Register<SceneDesc>("Tolvan.SceneDesc")
        .Base<ObjDesc>()
        .Field("spawnpointGroups", &SceneDesc::spawnpointGroups)
        .Field("objectSpawners", &SceneDesc::objectSpawners)
        .Field("objectSpawnerGroups", &SceneDesc::objectSpawnerGroups)
        .Field("persistentObjectSpawners", &SceneDesc::persistentObjectSpawners)
        .Field("singlePlayer", &SceneDesc::singlePlayer)
        .Field("parentSceneGroupDescId", &SceneDesc::parentSceneGroupDescId)
        .Field("SceneLevelName", &SceneDesc::SceneLevelName)
        .Field("HasHiddenObjects", &SceneDesc::HasHiddenObjects)
        .Field("isRainAllowed", &SceneDesc::isRainAllowed)
        .Field("hidePlayerAnnouncements", &SceneDesc::hidePlayerAnnouncements)
        .Field("hidePlayerDirectionBubbles", &SceneDesc::hidePlayerDirectionBubbles)
        .Field("MusicTrackList", &SceneDesc::MusicTrackList)
        .Field("AmbienceEventName", &SceneDesc::AmbienceEventName)
        .Field("events", &SceneDesc::events);
    // FarmDesc and AdventureDesc add no fields: a farm is described by the fourteen entries of
    // SceneDesc and those of ObjDesc. The separate names still matter, since they let the registry
    // tell the kinds apart.
    TypeRegistry::Register<FarmDesc>("Tolvan.FarmDesc").Base<SceneDesc>();
    TypeRegistry::Register<AdventureDesc>("Tolvan.AdventureDesc").Base<SceneDesc>();
    // The link between group and scene has an entry at both ends, sceneDescId here and
    // parentSceneGroupDescId in SceneDesc, and registration does not compare them.
    // EnterLocationIcon is a sprite besides the inherited Icon and BigIcon and uses the same
    // SpriteFieldReader as they do.
    TypeRegistry::Register<SceneGroupDesc>("Tolvan.SceneGroupDesc")
        .Base<LevelLockedDesc>()
        .Field("sceneDescId", &SceneGroupDesc::sceneDescId)
        .Field("selectable", &SceneGroupDesc::selectable)
        .Field("maxPlayers", &SceneGroupDesc::maxPlayers)
        .Field("maxJoinDuration", &SceneGroupDesc::maxJoinDuration)
        .Field("matchmakingType", &SceneGroupDesc::matchmakingType)
        .Field("isExpedition", &SceneGroupDesc::isExpedition)
        .Field("buildMenuDescId", &SceneGroupDesc::buildMenuDescId)
        .Field("minigameDescIds", &SceneGroupDesc::minigameDescIds)
        .Field("minigameTriggerChance", &SceneGroupDesc::minigameTriggerChance)
        .Field("minigameBelowLevel", &SceneGroupDesc::minigameBelowLevel)
        .Field("minigameBelowLevelTriggerChance", &SceneGroupDesc::minigameBelowLevelTriggerChance)
        .Field("itemPreviews", &SceneGroupDesc::itemPreviews)
        .FieldWith("EnterLocationIcon", engine::SpriteFieldReader(&SceneGroupDesc::EnterLocationIcon))
        .Field("locaSourceDescription", &SceneGroupDesc::locaSourceDescription)
        .Field("locaDescription", &SceneGroupDesc::locaDescription)
        .Field("locaGenericName", &SceneGroupDesc::locaGenericName);
    TypeRegistry::Register<LevelMoodDesc>("Tolvan.LevelMoodDesc")
        .Base<ObjDesc>()
        .Field("levelMood", &LevelMoodDesc::levelMood)
        .Field("order", &LevelMoodDesc::order)
        .Field("duration", &LevelMoodDesc::duration)
        .Field("gameTime", &LevelMoodDesc::gameTime);
    // Stands on ObjDesc and not on LevelMoodDesc, so it lists levelMood again and has none of the
    // order, duration and gameTime entries. It is picked by probability instead, and a change to
    // the levelMood key has to be made in both places.
    TypeRegistry::Register<OverlappingLevelMoodDesc>("Tolvan.OverlappingLevelMoodDesc")
        .Base<ObjDesc>()
        .Field("levelMood", &OverlappingLevelMoodDesc::levelMood)
        .Field("probability", &OverlappingLevelMoodDesc::probability);
}

// The records in this group sit directly on ObjDesc, so none of them has an icon or
// levelRequirement entry. Two fields need hand-written readers: appearance, a nested
// CharacterPartSelection, and rewardOverrideImages, a list of sprite references.
void RegisterSocialAndPlayerDescs() {
    TypeRegistry::Register<MatchmakingDesc>("Tolvan.MatchmakingDesc")
        .Base<ObjDesc>()
        .Field("maxJoinDuration", &MatchmakingDesc::maxJoinDuration);
    TypeRegistry::Register<FakeFriendConfigDesc>("Tolvan.FakeFriendConfigDesc")
        .Base<ObjDesc>()
        .Field("giftBackChance", &FakeFriendConfigDesc::giftBackChance)
        .Field("delayGiftBack", &FakeFriendConfigDesc::delayGiftBack)
        .Field("cooldownGifting", &FakeFriendConfigDesc::cooldownGifting)
        .Field("cooldownFertilize", &FakeFriendConfigDesc::cooldownFertilize)
        .Field("unlockLevel", &FakeFriendConfigDesc::unlockLevel)
        .Field("unlockMailDescId", &FakeFriendConfigDesc::unlockMailDescId)
        .Field("level", &FakeFriendConfigDesc::level)
        .FieldWith("appearance", [](FakeFriendConfigDesc& desc, const nlohmann::json& json, engine::ReadContext&) {
            // The whole selection is built from the json and then assigned, so nothing of an
            // earlier appearance is merged in. The context parameter stays unnamed because
            // FromJson is given only the json.
            desc.appearance = CharacterPartSelection::FromJson(json);
        });
    TypeRegistry::Register<FriendlistDesc>("Tolvan.FriendlistDesc")
        .Base<ObjDesc>()
        .Field("timeout", &FriendlistDesc::timeout)
        .Field("cooldown", &FriendlistDesc::cooldown)
        .Field("maxInvites", &FriendlistDesc::maxInvites)
        .Field("maxFriends", &FriendlistDesc::maxFriends);
    // SpriteFieldReader is bound to a single sprite member, as with the icons, so the list of
    // override images needs a lambda that reads its elements one by one.
    TypeRegistry::Register<FriendReferralDesc>("Tolvan.FriendReferralDesc")
        .Base<ObjDesc>()
        .Field("codeEnterReward", &FriendReferralDesc::codeEnterReward)
        .Field("milestones", &FriendReferralDesc::milestones)
        .FieldWith("rewardOverrideImages",
                   [](FriendReferralDesc& desc, const nlohmann::json& json, engine::ReadContext& context) {
                       // Anything but an array, an explicit null included, is reported and leaves
                       // the list as it was, because this return comes before the clear. An empty
                       // array passes and gives an empty list.
                       if (!json.is_array()) return context.Error("expected an array");
                       // Without the clear, reading into the same record again would append: two
                       // images read twice would become four.
                       desc.rewardOverrideImages.clear();
                       // One element gives one push, in order, so index 2 of the list is index 2
                       // of the json array. Leaving an element out here would shift the images
                       // after it by one place.
                       for (const auto& image : json)
                           desc.rewardOverrideImages.push_back(engine::ReadSpriteReference(image, context));
                   })
        .Field("maxLevelForEnteringCode", &FriendReferralDesc::maxLevelForEnteringCode);
    TypeRegistry::Register<FriendExpConfigDesc>("Tolvan.FriendExpConfigDesc")
        .Base<ObjDesc>()
        .Field("coopFishingRadius", &FriendExpConfigDesc::coopFishingRadius)
        .Field("harvestFriendExp", &FriendExpConfigDesc::harvestFriendExp)
        .Field("fishingFriendExp", &FriendExpConfigDesc::fishingFriendExp);
    TypeRegistry::Register<GiftingConfigDesc>("Tolvan.GiftingConfigDesc")
        .Base<ObjDesc>()
        .Field("spawnLimit", &GiftingConfigDesc::spawnLimit)
        .Field("expireTime", &GiftingConfigDesc::expireTime)
        .Field("rewardsByLevel", &GiftingConfigDesc::rewardsByLevel);
    // minSuccessTimeout and maxSuccessTimeout are independent entries, so keeping the minimum at
    // or below the maximum is up to the design data.
    TypeRegistry::Register<TreasureFindingDesc>("Tolvan.TreasureFindingDesc")
        .Base<ObjDesc>()
        .Field("chanceIncrement", &TreasureFindingDesc::chanceIncrement)
        .Field("maxWins", &TreasureFindingDesc::maxWins)
        .Field("failTimeout", &TreasureFindingDesc::failTimeout)
        .Field("minSuccessTimeout", &TreasureFindingDesc::minSuccessTimeout)
        .Field("maxSuccessTimeout", &TreasureFindingDesc::maxSuccessTimeout)
        .Field("initialCooldown", &TreasureFindingDesc::initialCooldown)
        .Field("companionRadius", &TreasureFindingDesc::companionRadius)
        .Field("eligibleAnchorObjDescIds", &TreasureFindingDesc::eligibleAnchorObjDescIds);
    // The value types EyeConfig, MouthConfig and CharacterSelectionConfig are registered by
    // RegisterWorldRecordTypes. Male and female defaults have separate keys, so a new kind of
    // default takes two lines here.
    TypeRegistry::Register<CharacterCreationDesc>("Tolvan.CharacterCreationDesc")
        .Base<ObjDesc>()
        .Field("characterChangePrice", &CharacterCreationDesc::characterChangePrice)
        .Field("fallbackCustomization", &CharacterCreationDesc::fallbackCustomization)
        .Field("defaultMaleCustomization", &CharacterCreationDesc::defaultMaleCustomization)
        .Field("defaultFemaleCustomization", &CharacterCreationDesc::defaultFemaleCustomization)
        .Field("defaultMaleEyeConfig", &CharacterCreationDesc::defaultMaleEyeConfig)
        .Field("defaultFemaleEyeConfig", &CharacterCreationDesc::defaultFemaleEyeConfig)
        .Field("defaultMaleMouthConfig", &CharacterCreationDesc::defaultMaleMouthConfig)
        .Field("defaultFemaleMouthConfig", &CharacterCreationDesc::defaultFemaleMouthConfig)
        .Field("characterSelectionConfigs", &CharacterCreationDesc::characterSelectionConfigs)
        .Field("characterCreationParts", &CharacterCreationDesc::characterCreationParts);
    // The last two records add nothing to ObjDesc's fields; registering them makes their class
    // names known to the registry.
    TypeRegistry::Register<DailyResetDesc>("Tolvan.DailyResetDesc").Base<ObjDesc>();
    TypeRegistry::Register<UiNotificationElementDesc>("Tolvan.UiNotificationElementDesc").Base<ObjDesc>();
}

}  // namespace

void RegisterWorldConfigRecordTypes() {
    // A plain flag without a lock, so calls have to come one at a time.
    static bool done = false;
    if (done) return;
    // Set before the helpers run, so a call that came back here during registration would return
    // at once instead of adding the types a second time.
    done = true;
    // No group names a Base from another group, so their order among themselves is free in that
    // respect. What they share is the use of base descs from RegisterWorldRecordTypes.
    RegisterItemAndProductionDescs();
    RegisterSceneDescs();
    RegisterSocialAndPlayerDescs();
}

}  // namespace tolvan
