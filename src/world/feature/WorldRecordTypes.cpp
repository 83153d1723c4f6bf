/*
 * Fills the type registry with world's basic records: small value types, desc states, spawn data,
 * the scene tool's components, the design database index and the base descs that other records
 * build on. RegisterWorldRecordTypes runs seven helpers, and their results live in the shared
 * TypeRegistry, apart from the export marks, which go to FieldMarkers. Within a helper, a base
 * type is registered ahead of the types that derive from it. A few descs are registered through
 * their own RegisterType instead of a field list here. RegisterWorldConfigRecordTypes derives its
 * records from the bases set up here.
 */
#include "world/feature/WorldRecordTypes.h"

#include "core/util/InspectorAttributes.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "world/assets/AssetEntry.h"
#include "world/desc/DescAmount.h"
#include "world/desc/DescIndex.h"
#include "world/desc/DescState.h"
#include "world/desc/DropTableEntry.h"
#include "world/desc/ExchangeableDesc.h"
#include "world/desc/IconDesc.h"
#include "world/desc/LevelLockedDesc.h"
#include "world/desc/ObjDesc.h"
#include "world/desc/PersistableObjectDesc.h"
#include "world/desc/SpawnableObjectDesc.h"
#include "world/desc/StaticObjDesc.h"
#include "world/desc/ToolRequirement.h"
#include "world/records/AreaDesc.h"
#include "world/records/CharacterCreationDesc.h"
#include "world/records/FarmExpansionDesc.h"
#include "world/records/FeatureUnlockDesc.h"
#include "world/records/FertilizeConfigDesc.h"
#include "world/records/ResDropObjDesc.h"
#include "world/records/RoomDesc.h"
#include "world/records/SceneDesc.h"
#include "world/records/SocialConfigDescs.h"
#include "world/records/SpawnableDynamicFenceDesc.h"
#include "world/records/UnlockDesc.h"
#include "world/records/ObjectSpawnerData.h"
#include "world/records/SceneEventData.h"
#include "world/records/Spawnpoint.h"
#include "world/scene/ObjectSpawner.h"
#include "world/scene/ObjectSpawnerGroup.h"
#include "world/scene/PersistentObjectSpawner.h"
#include "world/scene/SpawnpointBehaviour.h"
#include "world/scene/SpawnpointGroupBehaviour.h"

namespace tolvan {

namespace {

using engine::TypeRegistry;

// None of these types names a Base, so ObjDesc's id and name entries do not apply to them. A
// descId here refers to some desc and is not the record's own id.
void RegisterValueRecords() {
    TypeRegistry::Register<DescAmount>("Tolvan.DescAmount")
        .Field("descId", &DescAmount::descId)
        .Field("amount", &DescAmount::amount);
    TypeRegistry::Register<DescIndex>("Tolvan.DescIndex")
        .Field("descId", &DescIndex::descId)
        .Field("index", &DescIndex::index);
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
    // The level key is unlockLevel here but level in UnlockInfo, so entries of the two kinds
    // cannot be swapped in the data, although both pair something with a level.
    TypeRegistry::Register<FeatureUnlock>("Tolvan.FeatureUnlock")
        .Field("feature", &FeatureUnlock::feature)
        .Field("unlockLevel", &FeatureUnlock::unlockLevel);
    // Registration only names these numbers: it neither puts minAmount and maxAmount in order nor
    // scales the weights to a common total.
    TypeRegistry::Register<DropTableEntry>("Tolvan.DropTableEntry")
        .Field("descId", &DropTableEntry::descId)
        .Field("additive", &DropTableEntry::additive)
        .Field("weight", &DropTableEntry::weight)
        .Field("minAmount", &DropTableEntry::minAmount)
        .Field("maxAmount", &DropTableEntry::maxAmount);
    // The id key is objectDescId here, not descId as in DropTableEntry.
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
}

void RegisterDescStates() {
    // Has no fields of its own but comes first, since the states below name it as their Base,
    // directly or through BuildingDescState.
    TypeRegistry::Register<DescState>("Tolvan.DescState");
    TypeRegistry::Register<BuildingDescState>("Tolvan.BuildingDescState")
        .Base<DescState>()
        .Field("variant", &BuildingDescState::variant);
    // Three levels deep: variant comes from BuildingDescState and is not listed again, so only
    // stateId is new.
    TypeRegistry::Register<PlotBuildingDescState>("Tolvan.PlotBuildingDescState")
        .Base<BuildingDescState>()
        .Field("stateId", &PlotBuildingDescState::stateId);
    // Derives from DescState and not from BuildingDescState, so it does not inherit variant. The
    // variant of the building on the site has a key of its own, buildingVariant.
    TypeRegistry::Register<ConstructionSiteDescState>("Tolvan.ConstructionSiteDescState")
        .Base<DescState>()
        .Field("buildingDescId", &ConstructionSiteDescState::buildingDescId)
        .Field("buildingVariant", &ConstructionSiteDescState::buildingVariant)
        .Field("renderInWorndownState", &ConstructionSiteDescState::renderInWorndownState);
    TypeRegistry::Register<FarmExpansionDescState>("Tolvan.FarmExpansionDescState").Base<DescState>();
}

void RegisterSpawnRecords() {
    // A vector is described by three named entries and not as a list of numbers.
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
    // The turn is called eulerRotation here but rotation in Spawnpoint and
    // PersistentObjectSpawnerData; mind the spelling when moving data between them.
    TypeRegistry::Register<ObjectSpawnerData>("Tolvan.ObjectSpawnerData")
        .Field("position", &ObjectSpawnerData::position)
        .Field("scale", &ObjectSpawnerData::scale)
        .Field("eulerRotation", &ObjectSpawnerData::eulerRotation)
        .Field("spawnableObjects", &ObjectSpawnerData::spawnableObjects);
    TypeRegistry::Register<ObjectSpawnerGroupData>("Tolvan.ObjectSpawnerGroupData")
        .Field("objectSpawnerData", &ObjectSpawnerGroupData::objectSpawnerData);
    // An event has the same three spawner keys as SceneDesc but no spawnpointGroups, so it can
    // bring objects of its own while spawnpoints have no entry here.
    TypeRegistry::Register<SceneEventData>("Tolvan.SceneEventData")
        .Field("eventDescId", &SceneEventData::eventDescId)
        .Field("eventPrefab", &SceneEventData::eventPrefab)
        .Field("objectSpawners", &SceneEventData::objectSpawners)
        .Field("objectSpawnerGroups", &SceneEventData::objectSpawnerGroups)
        .Field("persistentObjectSpawners", &SceneEventData::persistentObjectSpawners);
    // Holds one spawnableObject, in the singular, where ObjectSpawnerData has the plural
    // spawnableObjects.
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
    // These components list no position, rotation or scale, unlike the data records above. Their
    // keys also differ in case: ObjectSpawner has SpawnableObjects where ObjectSpawnerData has
    // spawnableObjects, so the two are not interchangeable.
    TypeRegistry::Register<SpawnpointBehaviour>("Tolvan.SpawnpointBehaviour")
        .Field("descIds", &SpawnpointBehaviour::descIds)
        .Field("type", &SpawnpointBehaviour::type);
    TypeRegistry::Register<SpawnpointGroupBehaviour>("Tolvan.SpawnpointGroupBehaviour");
    TypeRegistry::Register<ObjectSpawner>("Tolvan.ObjectSpawner")
        .Field("SpawnableObjects", &ObjectSpawner::SpawnableObjects)
        .Field("Radius", &ObjectSpawner::Radius);
    TypeRegistry::Register<ObjectSpawnerGroup>("Tolvan.ObjectSpawnerGroup")
        .Field("DummyCommentField", &ObjectSpawnerGroup::DummyCommentField);
    // IsConstructionSite and renderState belong to the component only; PersistentObjectSpawnerData
    // has no entry for them.
    TypeRegistry::Register<PersistentObjectSpawner>("Tolvan.PersistentObjectSpawner")
        .Field("SpawnableObject", &PersistentObjectSpawner::SpawnableObject)
        .Field("rooms", &PersistentObjectSpawner::rooms)
        .Field("state", &PersistentObjectSpawner::state)
        .Field("IsConstructionSite", &PersistentObjectSpawner::IsConstructionSite)
        .Field("renderState", &PersistentObjectSpawner::renderState);
}

void RegisterIndexRecords() {
    TypeRegistry::Register<AssetEntry>("Tolvan.AssetEntry")
        .Field("DescId", &AssetEntry::DescId)
        .Field("BundleName", &AssetEntry::BundleName)
        .Field("Path", &AssetEntry::Path);
    TypeRegistry::Register<TypeAssetEntryList>("Tolvan.TypeAssetEntryList")
        .Field("TypeNameString", &TypeAssetEntryList::TypeNameString)
        .Field("AssetEntryList", &TypeAssetEntryList::AssetEntryList);
    // Two names do double duty here: TypeAssetEntryList is a registered type as well as a field of
    // this one, and AssetEntryList is a field both here and in that type. Check which is meant
    // before renaming either.
    TypeRegistry::Register<DesignDBIndexData>("Tolvan.DesignDBIndexData")
        .Field("AssetEntryList", &DesignDBIndexData::AssetEntryList)
        .Field("TypeAssetEntryList", &DesignDBIndexData::TypeAssetEntryList);
}

void RegisterDescBases() {
    // The string "Tolvan.ObjDesc" is also used by the marks below and by IgnoreDeclaringTypes in
    // the sheet import settings, which by default leaves out fields declared in this class. A
    // field moved here from a derived desc would therefore drop out of the sheet import.
    TypeRegistry::Register<ObjDesc>("Tolvan.ObjDesc")
        .Field("id", &ObjDesc::id)
        .Field("locaName", &ObjDesc::locaName)
        .Field("locaNamePlural", &ObjDesc::locaNamePlural)
        .Field("SourceSheetName", &ObjDesc::SourceSheetName);
    TypeRegistry::Register<IconDesc>("Tolvan.IconDesc")
        .Base<ObjDesc>()
        .FieldWith("Icon", engine::SpriteFieldReader(&IconDesc::Icon))
        .FieldWith("BigIcon", engine::SpriteFieldReader(&IconDesc::BigIcon));
    // Client-side parts of the records: the design-data export leaves them out.
    for (const char* field : {"locaName", "locaNamePlural", "SourceSheetName"})
        FieldMarkers::Mark("Tolvan.ObjDesc", field, NoJSONAttribute());
    // Marks are keyed by type name and field name, so both strings must stay the same as in the
    // Register calls above; the compiler does not notice a mismatch. They name the declaring
    // class, IconDesc, and not the descs derived from it. The id of ObjDesc is in neither list.
    for (const char* field : {"Icon", "BigIcon"}) FieldMarkers::Mark("Tolvan.IconDesc", field, NoJSONAttribute());
    TypeRegistry::Register<ExchangeableDesc>("Tolvan.ExchangeableDesc")
        .Base<IconDesc>()
        .Field("replacementCost", &ExchangeableDesc::replacementCost)
        .Field("baseSellPrice", &ExchangeableDesc::baseSellPrice);
    TypeRegistry::Register<LevelLockedDesc>("Tolvan.LevelLockedDesc")
        .Base<IconDesc>()
        .Field("levelRequirement", &LevelLockedDesc::levelRequirement);
    // This class registers itself, and the call stands ahead of StaticObjDesc, RoomDesc and
    // PersistableObjectDesc, which name it as their Base.
    SpawnableObjectDesc::RegisterType();
    TypeRegistry::Register<StaticObjDesc>("Tolvan.StaticObjDesc").Base<SpawnableObjectDesc>();
    TypeRegistry::Register<RoomDesc>("Tolvan.RoomDesc")
        .Base<SpawnableObjectDesc>()
        .Field("spawners", &RoomDesc::spawners)
        .Field("persistentSpawners", &RoomDesc::persistentSpawners)
        .Field("sourceDescId", &RoomDesc::sourceDescId);
    // Reaches SpawnableObjectDesc through StaticObjDesc, while PersistableObjectDesc derives from
    // it directly, so neither of these two is a kind of the other.
    TypeRegistry::Register<ResDropObjDesc>("Tolvan.ResDropObjDesc").Base<StaticObjDesc>();
    TypeRegistry::Register<PersistableObjectDesc>("Tolvan.PersistableObjectDesc").Base<SpawnableObjectDesc>();
}

// Quest areas, fenced areas and farm expansions.
void RegisterPlaceDescs() {
    // These three classes keep their registration in their own RegisterType, so a new field of
    // theirs is added there and not here.
    AreaDesc::RegisterType();
    SpawnableDynamicFenceDesc::RegisterType();
    FarmExpansionDesc::RegisterType();
}

}  // namespace

void RegisterWorldRecordTypes() {
    static bool done = false;
    if (done) return;
    // Marked before the first helper runs, so the types are added at most once even if this
    // function is reached again from within a helper.
    done = true;
    RegisterValueRecords();
    RegisterDescStates();
    RegisterSpawnRecords();
    RegisterSpawnAuthoring();
    RegisterIndexRecords();
    RegisterDescBases();
    // Runs after RegisterDescBases, so the base descs are already in the registry when these
    // classes register themselves.
    RegisterPlaceDescs();
}

}  // namespace tolvan
