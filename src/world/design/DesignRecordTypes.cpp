/*
 * Tells the engine's type registry how design data maps to C++ classes: for each class its
 * registered name, its base and the JSON key of each field that is read. RegisterDesignRecordTypes
 * is the single entry point and runs the group functions once, in an order that puts a base class
 * ahead of the classes that name it. Most fields are a key with a member pointer; sprites,
 * materials and prefabs go through custom readers. Some classes register themselves through a
 * static RegisterType. The result lives in the registry, and this code keeps nothing but a flag
 * that it has run.
 */
#include "world/design/DesignRecordTypes.h"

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
#include "engine/scene/TypeRegistry.h"
#include "npc/records/CompanionDesc.h"
#include "orders/records/CargoEntryDesc.h"
#include "orders/records/ExpeditionDesc.h"
#include "orders/records/OrderboardDesc.h"
#include "production/records/FarmBuffDesc.h"
#include "quests/records/MapQuestSlotDesc.h"
#include "quests/records/QuestDesc.h"
#include "social/records/EmoteDesc.h"
#include "social/records/GiftObjectDesc.h"
#include "world/records/AreaDesc.h"
#include "world/assets/AssetEntry.h"
#include "world/records/CharacterCreationDesc.h"
#include "world/records/ComboDesc.h"
#include "world/records/ConfigDescs.h"
#include "world/records/ConsumableDesc.h"
#include "world/desc/DescIndex.h"
#include "world/desc/DescState.h"
#include "world/records/FakeFriendConfigDesc.h"
#include "world/records/FarmExpansionDesc.h"
#include "world/records/FeatureUnlockDesc.h"
#include "world/records/GiftingConfigDesc.h"
#include "world/records/ItemDesc.h"
#include "world/records/LevelMoodDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/records/ResDropObjDesc.h"
#include "world/records/RoomDecoDesc.h"
#include "world/records/RoomDesc.h"
#include "world/records/SceneDesc.h"
#include "world/records/SceneGroupDesc.h"
#include "world/records/SkipTimersDesc.h"
#include "world/records/SocialConfigDescs.h"
#include "world/records/SpawnableDynamicFenceDesc.h"
#include "world/scene/ObjectSpawner.h"
#include "world/scene/ObjectSpawnerGroup.h"
#include "world/scene/PersistentObjectSpawner.h"
#include "world/scene/SpawnpointBehaviour.h"
#include "world/scene/SpawnpointGroupBehaviour.h"
#include "world/desc/StaticObjDesc.h"
#include "world/assets/TemplateAsset.h"
#include "world/records/ToolDesc.h"
#include "world/records/UnlockDesc.h"

namespace tolvan {

namespace {

using engine::TypeRegistry;

// Sprite fields read the engine's sprite references (a name, or the sprite's measures).
template <typename T>
auto SpriteReader(engine::SpriteRef T::*member) {
    // Takes a pointer to a SpriteRef member of any class T, so one helper serves IconDesc,
    // SceneGroupDesc and EmoteDesc. The result is a reader, which is why these fields are added
    // with FieldWith instead of Field.
    return engine::SpriteFieldReader(member);
}

// Small building blocks that the descs below embed. None of them has a base or an id of its own,
// so they cannot be fetched through GetById; where they carry a descId, it names some other
// record. The string in Field is the key in the data and the member pointer is where the value
// goes, so a C++ member can be renamed freely as long as the string stays.
void RegisterValueRecords() {
    TypeRegistry::Register<DescAmount>("Tolvan.DescAmount")
        .Field("descId", &DescAmount::descId)
        .Field("amount", &DescAmount::amount);
    TypeRegistry::Register<DescIndex>("Tolvan.DescIndex")
        .Field("descId", &DescIndex::descId)
        .Field("index", &DescIndex::index);
    // In the data a price is an object with the single key entries, not a bare number or list, so
    // a field such as skipCost or upgradePrice that holds one is nested a level deeper.
    TypeRegistry::Register<Price>("Tolvan.Price").Field("entries", &Price::entries);
    // Uses the same two keys as ToolDesc, toolType and toolLevel, so a requirement can be compared
    // directly with a tool's own record.
    TypeRegistry::Register<ToolRequirement>("Tolvan.ToolRequirement")
        .Field("toolType", &ToolRequirement::toolType)
        .Field("toolLevel", &ToolRequirement::toolLevel);
    TypeRegistry::Register<DailyLimitConfigEntry>("Tolvan.DailyLimitConfigEntry")
        .Field("level", &DailyLimitConfigEntry::level)
        .Field("dailyLimit", &DailyLimitConfigEntry::dailyLimit)
        .Field("descId", &DailyLimitConfigEntry::descId);
    TypeRegistry::Register<UnlockInfo>("Tolvan.UnlockInfo")
        .Field("descId", &UnlockInfo::descId)
        .Field("level", &UnlockInfo::level);
    // The level sits under unlockLevel here but under level in UnlockInfo above. The keys differ
    // between otherwise similar records, so copy them from the data rather than from a
    // neighbouring registration.
    TypeRegistry::Register<FeatureUnlock>("Tolvan.FeatureUnlock")
        .Field("feature", &FeatureUnlock::feature)
        .Field("unlockLevel", &FeatureUnlock::unlockLevel);
    TypeRegistry::Register<DropTableEntry>("Tolvan.DropTableEntry")
        .Field("descId", &DropTableEntry::descId)
        .Field("additive", &DropTableEntry::additive)
        .Field("weight", &DropTableEntry::weight)
        .Field("minAmount", &DropTableEntry::minAmount)
        .Field("maxAmount", &DropTableEntry::maxAmount);
    TypeRegistry::Register<WeightedObjectId>("Tolvan.WeightedObjectId")
        .Field("objectDescId", &WeightedObjectId::objectDescId)
        .Field("weight", &WeightedObjectId::weight)
        .Field("state", &WeightedObjectId::state);
    TypeRegistry::Register<MilestoneReward>("Tolvan.MilestoneReward")
        .Field("level", &MilestoneReward::level)
        .Field("descId", &MilestoneReward::descId)
        .Field("amount", &MilestoneReward::amount);
    TypeRegistry::Register<EyeConfig>("Tolvan.EyeConfig")
        .Field("eyeDistance01", &EyeConfig::eyeDistance01)
        .Field("eyeHeight01", &EyeConfig::eyeHeight01)
        .Field("eyeSize01", &EyeConfig::eyeSize01)
        .Field("eyeRotation01", &EyeConfig::eyeRotation01);
    TypeRegistry::Register<MouthConfig>("Tolvan.MouthConfig")
        .Field("mouthX01", &MouthConfig::mouthX01)
        .Field("mouthY01", &MouthConfig::mouthY01)
        .Field("mouthSize01", &MouthConfig::mouthSize01)
        .Field("mouthRotation01", &MouthConfig::mouthRotation01);
    TypeRegistry::Register<CharacterSelectionConfig>("Tolvan.CharacterSelectionConfig")
        .Field("isMale", &CharacterSelectionConfig::isMale)
        .Field("skinColor", &CharacterSelectionConfig::skinColor)
        .Field("hairColor", &CharacterSelectionConfig::hairColor);
    // A single cargo entry with its rewards; CargoEntryDesc further down is the record with an id
    // that lists entries.
    TypeRegistry::Register<CargoEntry>("Tolvan.CargoEntry").Field("rewards", &CargoEntry::rewards);
}

// The states that can accompany a desc. DescState has no fields and serves as the common root, so
// code can hold any of them through one base type and find the concrete class with a cast.
void RegisterDescStates() {
    TypeRegistry::Register<DescState>("Tolvan.DescState");
    TypeRegistry::Register<BuildingDescState>("Tolvan.BuildingDescState")
        .Base<DescState>()
        .Field("variant", &BuildingDescState::variant);
    // Builds on BuildingDescState, so it has variant as well as stateId: the fields come from the
    // chain PlotBuildingDescState, BuildingDescState, DescState, and repeating variant here would
    // register it twice.
    TypeRegistry::Register<PlotBuildingDescState>("Tolvan.PlotBuildingDescState")
        .Base<BuildingDescState>()
        .Field("stateId", &PlotBuildingDescState::stateId);
    // Derives from DescState and not from BuildingDescState, so it has to name the building and
    // its variant in fields of its own. A cast to BuildingDescState fails for it, and code that
    // handles building states does not pick it up.
    TypeRegistry::Register<ConstructionSiteDescState>("Tolvan.ConstructionSiteDescState")
        .Base<DescState>()
        .Field("buildingDescId", &ConstructionSiteDescState::buildingDescId)
        .Field("buildingVariant", &ConstructionSiteDescState::buildingVariant)
        .Field("renderInWorndownState", &ConstructionSiteDescState::renderInWorndownState);
    // Adds no field; its use is that the class can be told apart from the other states.
    TypeRegistry::Register<FarmExpansionDescState>("Tolvan.FarmExpansionDescState").Base<DescState>();
}

// Plain placement data, embedded in scene and room records. These are the stored counterparts of
// the components that RegisterSpawnAuthoring registers, and the two sets differ in keys and
// fields, so a new property usually has to be added in both places.
void RegisterSpawnRecords() {
    TypeRegistry::Register<Vector3f>("Tolvan.Vector3f")
        .Field("x", &Vector3f::x)
        .Field("y", &Vector3f::y)
        .Field("z", &Vector3f::z);
    TypeRegistry::Register<Spawnpoint>("Tolvan.Spawnpoint")
        .Field("position", &Spawnpoint::position)
        .Field("rotation", &Spawnpoint::rotation)
        .Field("descIds", &Spawnpoint::descIds)
        .Field("type", &Spawnpoint::type);
    TypeRegistry::Register<SpawnpointGroup>("Tolvan.SpawnpointGroup").Field("points", &SpawnpointGroup::points);
    // The angles are under eulerRotation here, while Spawnpoint and PersistentObjectSpawnerData
    // use rotation. It also holds spawnableObjects in the plural, where the persistent spawner has
    // one spawnableObject.
    TypeRegistry::Register<ObjectSpawnerData>("Tolvan.ObjectSpawnerData")
        .Field("position", &ObjectSpawnerData::position)
        .Field("scale", &ObjectSpawnerData::scale)
        .Field("eulerRotation", &ObjectSpawnerData::eulerRotation)
        .Field("spawnableObjects", &ObjectSpawnerData::spawnableObjects);
    TypeRegistry::Register<ObjectSpawnerGroupData>("Tolvan.ObjectSpawnerGroupData")
        .Field("objectSpawnerData", &ObjectSpawnerGroupData::objectSpawnerData);
    // Repeats three spawner keys of SceneDesc, objectSpawners, objectSpawnerGroups and
    // persistentObjectSpawners, so an event brings spawners of its own beside those of the scene.
    // It has no spawnpointGroups; those exist on the scene alone.
    TypeRegistry::Register<SceneEventData>("Tolvan.SceneEventData")
        .Field("eventDescId", &SceneEventData::eventDescId)
        .Field("eventPrefab", &SceneEventData::eventPrefab)
        .Field("objectSpawners", &SceneEventData::objectSpawners)
        .Field("objectSpawnerGroups", &SceneEventData::objectSpawnerGroups)
        .Field("persistentObjectSpawners", &SceneEventData::persistentObjectSpawners);
    // Names one object with its state and the rooms it concerns, instead of a choice of objects.
    // The state belongs to this spawner, not to the desc it names, so two spawners of the same
    // desc can differ.
    TypeRegistry::Register<PersistentObjectSpawnerData>("Tolvan.PersistentObjectSpawnerData")
        .Field("position", &PersistentObjectSpawnerData::position)
        .Field("rotation", &PersistentObjectSpawnerData::rotation)
        .Field("scale", &PersistentObjectSpawnerData::scale)
        .Field("spawnableObject", &PersistentObjectSpawnerData::spawnableObject)
        .Field("rooms", &PersistentObjectSpawnerData::rooms)
        .Field("state", &PersistentObjectSpawnerData::state);
}

// The scene tool's components, so authored scenes can carry them.
void RegisterSpawnAuthoring() {
    // The component spells out descIds and type but no position or rotation, both of which the
    // Spawnpoint record has.
    TypeRegistry::Register<SpawnpointBehaviour>("Tolvan.SpawnpointBehaviour")
        .Field("descIds", &SpawnpointBehaviour::descIds)
        .Field("type", &SpawnpointBehaviour::type);
    TypeRegistry::Register<SpawnpointGroupBehaviour>("Tolvan.SpawnpointGroupBehaviour");
    // The keys start with capitals here, SpawnableObjects and Radius, while ObjectSpawnerData has
    // spawnableObjects and no radius. The two spellings are separate keys and cannot be swapped.
    TypeRegistry::Register<ObjectSpawner>("Tolvan.ObjectSpawner")
        .Field("SpawnableObjects", &ObjectSpawner::SpawnableObjects)
        .Field("Radius", &ObjectSpawner::Radius);
    TypeRegistry::Register<ObjectSpawnerGroup>("Tolvan.ObjectSpawnerGroup")
        .Field("DummyCommentField", &ObjectSpawnerGroup::DummyCommentField);
    // Mixes both spellings: SpawnableObject and IsConstructionSite are capitalised, rooms and
    // state are not. IsConstructionSite and renderState exist on the component alone;
    // PersistentObjectSpawnerData has no field for them.
    TypeRegistry::Register<PersistentObjectSpawner>("Tolvan.PersistentObjectSpawner")
        .Field("SpawnableObject", &PersistentObjectSpawner::SpawnableObject)
        .Field("rooms", &PersistentObjectSpawner::rooms)
        .Field("state", &PersistentObjectSpawner::state)
        .Field("IsConstructionSite", &PersistentObjectSpawner::IsConstructionSite)
        .Field("renderState", &PersistentObjectSpawner::renderState);
}

// The shape of the asset that DesignDBIndex::Load fetches. That load is tried once per index
// object and a failure is kept, so registration belongs before the first use of the design
// database; done later, it would not help an index that already came up empty.
void RegisterIndexRecords() {
    TypeRegistry::Register<AssetEntry>("Tolvan.AssetEntry")
        .Field("DescId", &AssetEntry::DescId)
        .Field("BundleName", &AssetEntry::BundleName)
        .Field("Path", &AssetEntry::Path);
    // The key AssetEntryList occurs at two levels: here it holds the entries of the one class
    // named by TypeNameString, and in DesignDBIndexData below it holds the entries of the whole
    // index.
    TypeRegistry::Register<TypeAssetEntryList>("Tolvan.TypeAssetEntryList")
        .Field("TypeNameString", &TypeAssetEntryList::TypeNameString)
        .Field("AssetEntryList", &TypeAssetEntryList::AssetEntryList);
    TypeRegistry::Register<DesignDBIndexData>("Tolvan.DesignDBIndexData")
        .Field("AssetEntryList", &DesignDBIndexData::AssetEntryList)
        .Field("TypeAssetEntryList", &DesignDBIndexData::TypeAssetEntryList);
}

// The trunk of the desc hierarchy, from ObjDesc down to the bases that later groups name. It has
// to run before the item, scene, social and feature groups, and within it a base comes before its
// children.
void RegisterDescBases() {
    // The root of the design records registered here. It carries the id and the display names, so
    // derived registrations leave them out: RecipeDesc gets id through LevelLockedDesc and
    // IconDesc.
    TypeRegistry::Register<ObjDesc>("Tolvan.ObjDesc")
        .Field("id", &ObjDesc::id)
        .Field("locaName", &ObjDesc::locaName)
        .Field("locaNamePlural", &ObjDesc::locaNamePlural)
        .Field("SourceSheetName", &ObjDesc::SourceSheetName);
    TypeRegistry::Register<IconDesc>("Tolvan.IconDesc")
        .Base<ObjDesc>()
        .FieldWith("Icon", SpriteReader(&IconDesc::Icon))
        .FieldWith("BigIcon", SpriteReader(&IconDesc::BigIcon));
    // ExchangeableDesc and LevelLockedDesc are siblings under IconDesc, and a record follows one
    // branch. ItemDesc takes this one and therefore has its own unlockLevel field, while
    // RecipeDesc and ToolDesc take the other and inherit levelRequirement.
    TypeRegistry::Register<ExchangeableDesc>("Tolvan.ExchangeableDesc")
        .Base<IconDesc>()
        .Field("replacementCost", &ExchangeableDesc::replacementCost)
        .Field("baseSellPrice", &ExchangeableDesc::baseSellPrice);
    TypeRegistry::Register<LevelLockedDesc>("Tolvan.LevelLockedDesc")
        .Base<IconDesc>()
        .Field("levelRequirement", &LevelLockedDesc::levelRequirement);
    // These three classes register themselves, with their field lists kept beside the class. The
    // SpawnableObjectDesc call has to stay ahead of StaticObjDesc, RoomDesc and
    // PersistableObjectDesc, which name it as their base.
    SpawnableObjectDesc::RegisterType();
    ActorDesc::RegisterType();
    FarmerDesc::RegisterType();
    // Registered without fields of its own, as the parent of ResDropObjDesc and GiftObjectDesc. A
    // lookup as StaticObjDesc accepts either of those, since GetById casts along the class
    // hierarchy.
    TypeRegistry::Register<StaticObjDesc>("Tolvan.StaticObjDesc").Base<SpawnableObjectDesc>();
    TypeRegistry::Register<RoomDesc>("Tolvan.RoomDesc")
        .Base<SpawnableObjectDesc>()
        .Field("spawners", &RoomDesc::spawners)
        .Field("persistentSpawners", &RoomDesc::persistentSpawners)
        .Field("sourceDescId", &RoomDesc::sourceDescId);
    TypeRegistry::Register<ResDropObjDesc>("Tolvan.ResDropObjDesc").Base<StaticObjDesc>();
    // No child in this group; BuildingDesc names it as its base in RegisterFeatureDescs, which
    // runs later.
    TypeRegistry::Register<PersistableObjectDesc>("Tolvan.PersistableObjectDesc").Base<SpawnableObjectDesc>();
}

// Items, recipes, tools and the configuration records around them. Other records are referred to
// by id through fields ending in DescId or DescIds, which are plain numbers here: nothing at this
// stage checks that the target exists or has the expected class.
void RegisterItemAndProductionDescs() {
    // Has both a directToolRequirement and a toolRequirements field; they are separate keys, and
    // filling one does not fill the other.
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
    TypeRegistry::Register<ConsumableDesc>("Tolvan.ConsumableDesc")
        .Base<IconDesc>()
        .Field("type", &ConsumableDesc::type)
        .Field("param", &ConsumableDesc::param)
        .Field("locaDescription", &ConsumableDesc::locaDescription);
    // One of the nine classes that DesignDBIndex allows to be listed, which is what lets DesignDB
    // go through all recipes to find those that produce an item. The level comes from
    // LevelLockedDesc under levelRequirement.
    TypeRegistry::Register<RecipeDesc>("Tolvan.RecipeDesc")
        .Base<LevelLockedDesc>()
        .Field("result", &RecipeDesc::result)
        .Field("productionTime", &RecipeDesc::productionTime)
        .Field("isEvent", &RecipeDesc::isEvent)
        .Field("ingredients", &RecipeDesc::ingredients)
        .Field("experienceAmount", &RecipeDesc::experienceAmount)
        .Field("locaDescription", &RecipeDesc::locaDescription);
    // DesignDB groups these records by toolType, keeping index order. The keys with a capital,
    // such as Model and ToolParent, have to keep that spelling, since the string and not the
    // member is matched with the data.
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
    // Refers to combos by id and carries two skip timer ids of its own, one for combos and one for
    // attempts, so its timers are not reached through the fixed ids in DesignDBDesc.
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
    // One class for all skip timer records: the ids 140001 to 140009 in DesignDBDesc each point to
    // a record of this shape, and the id alone tells a crop timer from a building timer. A field
    // added here applies to all nine.
    TypeRegistry::Register<SkipTimersDesc>("Tolvan.SkipTimersDesc")
        .Base<ObjDesc>()
        .Field("maxTime", &SkipTimersDesc::maxTime)
        .Field("skipCost", &SkipTimersDesc::skipCost);
    TypeRegistry::Register<FertilizeConfigDesc>("Tolvan.FertilizeConfigDesc")
        .Base<IconDesc>()
        .Field("fertilizersByLevel", &FertilizeConfigDesc::fertilizersByLevel)
        .Field("locaDescription", &FertilizeConfigDesc::locaDescription);
    // Both UnlockDesc and FeatureUnlockDesc below keep their list under the key unlocks, yet
    // neither derives from the other, so a record of one class looked up as the other yields none.
    TypeRegistry::Register<UnlockDesc>("Tolvan.UnlockDesc")
        .Base<ObjDesc>()
        .Field("unlocks", &UnlockDesc::unlocks)
        .Field("allBuildingUnlocks", &UnlockDesc::allBuildingUnlocks);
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
    TypeRegistry::Register<RoomDecoDesc>("Tolvan.RoomDecoDesc")
        .Base<IconDesc>()
        .Field("cost", &RoomDecoDesc::cost)
        .Field("roomDecoType", &RoomDecoDesc::roomDecoType)
        .FieldWith("decoMaterial",
                   [](RoomDecoDesc& desc, const nlohmann::json& json, engine::ReadContext& context) {
                       // ReadMaterial returns the finished material, so the reader assigns it. The
                       // context is passed along so that problems can be reported against the
                       // asset being read.
                       desc.decoMaterial = engine::ReadMaterial(json, context);
                   })
        .FieldWith("decoPrefab",
                   [](RoomDecoDesc& desc, const nlohmann::json& json, engine::ReadContext& context) {
                       // Unlike the material above, the prefab field is filled in place: ReadField
                       // takes the member itself and returns nothing that would need assigning.
                       TemplateAsset::ReadField(desc.decoPrefab, json, context);
                   })
        .Field("locaDescription", &RoomDecoDesc::locaDescription);
    // Keeps a default for background, floor, walls and doors, each as the id of another record and
    // none as the decoration itself.
    TypeRegistry::Register<RoomDecoConfigDesc>("Tolvan.RoomDecoConfigDesc")
        .Base<ObjDesc>()
        .Field("shop", &RoomDecoConfigDesc::shop)
        .Field("defaultBackgroundDescId", &RoomDecoConfigDesc::defaultBackgroundDescId)
        .Field("defaultFloorDescId", &RoomDecoConfigDesc::defaultFloorDescId)
        .Field("defaultWallsDescId", &RoomDecoConfigDesc::defaultWallsDescId)
        .Field("defaultDoorsDescId", &RoomDecoConfigDesc::defaultDoorsDescId);
}

void RegisterSceneDescs() {
    // Static layout and behaviour of a scene. Its own spawners stand beside those in events, which
    // hold the same kinds of lists for a given event.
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
    // FarmDesc and AdventureDesc add no fields; the class itself is the information.
    // GetById<SceneDesc> accepts either, while GetById<FarmDesc> on an adventure yields none.
    TypeRegistry::Register<FarmDesc>("Tolvan.FarmDesc").Base<SceneDesc>();
    TypeRegistry::Register<AdventureDesc>("Tolvan.AdventureDesc").Base<SceneDesc>();
    // Points to a scene through sceneDescId, and SceneDesc points back through
    // parentSceneGroupDescId. Both are plain ids stored in separate records, so a change in one
    // direction has to be made in the other as well.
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
        .FieldWith("EnterLocationIcon", SpriteReader(&SceneGroupDesc::EnterLocationIcon))
        .Field("locaSourceDescription", &SceneGroupDesc::locaSourceDescription)
        .Field("locaDescription", &SceneGroupDesc::locaDescription)
        .Field("locaGenericName", &SceneGroupDesc::locaGenericName);
    TypeRegistry::Register<LevelMoodDesc>("Tolvan.LevelMoodDesc")
        .Base<ObjDesc>()
        .Field("levelMood", &LevelMoodDesc::levelMood)
        .Field("order", &LevelMoodDesc::order)
        .Field("duration", &LevelMoodDesc::duration)
        .Field("gameTime", &LevelMoodDesc::gameTime);
    // Derives from ObjDesc and not from LevelMoodDesc, although both have levelMood. It is
    // therefore left out when LevelMoodDesc records are listed, and it is not among the classes
    // DesignDBIndex allows to be listed itself.
    TypeRegistry::Register<OverlappingLevelMoodDesc>("Tolvan.OverlappingLevelMoodDesc")
        .Base<ObjDesc>()
        .Field("levelMood", &OverlappingLevelMoodDesc::levelMood)
        .Field("probability", &OverlappingLevelMoodDesc::probability);
}

// Records about other players, gifts and character creation. Several are single configuration
// records that DesignDB reaches by a fixed id, such as 130009 for FriendlistDesc and 130016 for
// GiftingConfigDesc; registering them under another base than the one they have in C++ would break
// that lookup or the reading of their id.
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
        .Field("level", &FakeFriendConfigDesc::level);
    TypeRegistry::Register<FriendlistDesc>("Tolvan.FriendlistDesc")
        .Base<ObjDesc>()
        .Field("timeout", &FriendlistDesc::timeout)
        .Field("cooldown", &FriendlistDesc::cooldown)
        .Field("maxInvites", &FriendlistDesc::maxInvites)
        .Field("maxFriends", &FriendlistDesc::maxFriends);
    TypeRegistry::Register<FriendReferralDesc>("Tolvan.FriendReferralDesc")
        .Base<ObjDesc>()
        .Field("codeEnterReward", &FriendReferralDesc::codeEnterReward)
        .Field("milestones", &FriendReferralDesc::milestones)
        .FieldWith("rewardOverrideImages",
                   [](FriendReferralDesc& desc, const nlohmann::json& json, engine::ReadContext& context) {
                       // Reports and leaves before the list is touched, so a malformed value keeps
                       // whatever images the desc held.
                       if (!json.is_array()) return context.Error("expected an array");
                       // Without this, reading into the same desc again would append: two images
                       // read twice would give four entries instead of two.
                       desc.rewardOverrideImages.clear();
                       // Adds one element per array element in the same order, so positions in the
                       // list match positions in the data.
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
    // The typed accessor finds this record through characterCustomizationDescId, 130019, a
    // constant whose name does not match the class. The eye, mouth and customization defaults come
    // in male and female pairs, so a new default of this kind needs both keys.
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
    // DailyResetDesc and UiNotificationElementDesc register nothing beyond what ObjDesc provides,
    // so reading one through the registry fills the id and names alone.
    TypeRegistry::Register<DailyResetDesc>("Tolvan.DailyResetDesc").Base<ObjDesc>();
    TypeRegistry::Register<UiNotificationElementDesc>("Tolvan.UiNotificationElementDesc").Base<ObjDesc>();
}

// The records of other subsystems, with the fields read so far.
void RegisterFeatureDescs() {
    // The classes with a Base and no Field take in inherited keys alone. A member added to such a
    // class keeps its default value until a Field line for it is added here.
    TypeRegistry::Register<BuildingDesc>("Tolvan.BuildingDesc").Base<PersistableObjectDesc>();
    TypeRegistry::Register<CompanionDesc>("Tolvan.CompanionDesc").Base<SpawnableObjectDesc>();
    TypeRegistry::Register<GiftObjectDesc>("Tolvan.GiftObjectDesc").Base<StaticObjDesc>();
    TypeRegistry::Register<CustomizationDesc>("Tolvan.CustomizationDesc").Base<ObjDesc>();
    TypeRegistry::Register<ProductDesc>("Tolvan.ProductDesc").Base<IconDesc>();
    TypeRegistry::Register<FarmBuffDesc>("Tolvan.FarmBuffDesc").Base<IconDesc>();
    TypeRegistry::Register<ExperienceLevel>("Tolvan.ExperienceLevel")
        .Field("relativeExperience", &ExperienceLevel::relativeExperience)
        .Field("rewards", &ExperienceLevel::rewards);
    // maxLevel is stored beside levels and not derived from it, so the two have to be kept in step
    // in the data. The player, friend and reputation accessors all read this class, under ids
    // 90001 to 90003.
    TypeRegistry::Register<ExperienceDesc>("Tolvan.ExperienceDesc")
        .Base<IconDesc>()
        .Field("maxLevel", &ExperienceDesc::maxLevel)
        .Field("levels", &ExperienceDesc::levels);
    TypeRegistry::Register<DailyLoginDesc>("Tolvan.DailyLoginDesc").Base<LevelLockedDesc>();
    TypeRegistry::Register<LevelLimit>("Tolvan.LevelLimit")
        .Field("level", &LevelLimit::level)
        .Field("limit", &LevelLimit::limit)
        .Field("secondLimit", &LevelLimit::secondLimit);
    TypeRegistry::Register<LevelLimits>("Tolvan.LevelLimits").Field("limits", &LevelLimits::limits);
    // Shares ExchangeableDesc with CurrencyDesc and ItemDesc, so energy, currencies and items can
    // be handled through that one base, with replacementCost and baseSellPrice available for all
    // three.
    TypeRegistry::Register<EnergyDesc>("Tolvan.EnergyDesc")
        .Base<ExchangeableDesc>()
        .Field("maxCapacityLimit", &EnergyDesc::maxCapacityLimit)
        .Field("restoreInterval", &EnergyDesc::restoreInterval)
        .Field("restoreAmount", &EnergyDesc::restoreAmount);
    TypeRegistry::Register<CurrencyDesc>("Tolvan.CurrencyDesc")
        .Base<ExchangeableDesc>()
        .Field("locaDescription", &CurrencyDesc::locaDescription);
    TypeRegistry::Register<MapQuestSlotDesc>("Tolvan.MapQuestSlotDesc").Base<ObjDesc>();
    TypeRegistry::Register<EmoteDesc>("Tolvan.EmoteDesc")
        .Base<ObjDesc>()
        .FieldWith("EmoteSprite", SpriteReader(&EmoteDesc::EmoteSprite))
        .Field("duration", &EmoteDesc::duration);
    TypeRegistry::Register<OrderboardDesc>("Tolvan.OrderboardDesc")
        .Base<ObjDesc>()
        .Field("resetCooldown", &OrderboardDesc::resetCooldown)
        .Field("completeCooldown", &OrderboardDesc::completeCooldown);
    TypeRegistry::Register<CargoEntryDesc>("Tolvan.CargoEntryDesc")
        .Base<ObjDesc>()
        .Field("entries", &CargoEntryDesc::entries);
    // Holds the id of a scene group, not of a scene: reaching the scene takes two lookups, first
    // the SceneGroupDesc and then its sceneDescId.
    TypeRegistry::Register<ExpeditionDesc>("Tolvan.ExpeditionDesc")
        .Base<ObjDesc>()
        .Field("sceneGroupDescId", &ExpeditionDesc::sceneGroupDescId);
    TypeRegistry::Register<PrivateOfferDesc>("Tolvan.PrivateOfferDesc")
        .Base<ObjDesc>()
        .Field("productDescId", &PrivateOfferDesc::productDescId)
        .Field("timeLimit", &PrivateOfferDesc::timeLimit);
}

// Quest areas, fenced areas and farm expansions, and the quest conditions that name areas.
void RegisterPlaceDescs() {
    // The field lists of these five stay with their classes, so a new field for a quest or an area
    // is added there. Running as the last group, they find the bases and value records above
    // already registered.
    QuestDesc::RegisterType();
    AreaDesc::RegisterType();
    SpawnableDynamicFenceDesc::RegisterType();
    PlaceableAreaDesc::RegisterType();
    FarmExpansionDesc::RegisterType();
}

}  // namespace

// Has to be called before design records are read. The flag is a plain bool without a lock, so the
// first call must have finished before another thread may make one.
void RegisterDesignRecordTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a nested call made during registration returns at once and does not
    // register the types a second time.
    done = true;
    RegisterValueRecords();
    RegisterDescStates();
    RegisterSpawnRecords();
    RegisterSpawnAuthoring();
    RegisterIndexRecords();
    // Comes before the four groups below because their descs name ObjDesc, IconDesc,
    // LevelLockedDesc and the other bases registered here. A new group whose classes derive from
    // these belongs after this line.
    RegisterDescBases();
    RegisterItemAndProductionDescs();
    RegisterSceneDescs();
    RegisterSocialAndPlayerDescs();
    RegisterFeatureDescs();
    RegisterPlaceDescs();
}

}  // namespace tolvan
