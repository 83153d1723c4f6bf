/*
 * Describes buildings to the type registry and answers lookups on a loaded record. A variant key
 * from a spawn picks a model through GetVariant, and a number of copies picks a price row through
 * GetPropsForCount. Both hand out pointers into the record's own vectors, so a result is valid
 * only while the record lives and those vectors stay unchanged. An unknown variant is logged by
 * the base lookup; a missing price row is not.
 */
#include "buildings/records/BuildingDesc.h"

#include "buildings/records/DescStateText.h"
#include "buildings/records/TemplateField.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/BuildingSpawnModule.h"

namespace tolvan {

void BuildingDesc::RegisterType() {
    using engine::TypeRegistry;
    // The quoted names are independent of the C++ names, here OptionalFloat for
    // OptionalBuildingFloat, so renaming a member in code leaves its registered name as it was.
    TypeRegistry::Register<OptionalBuildingFloat>("Tolvan.OptionalFloat")
        .Field("Enabled", &OptionalBuildingFloat::Enabled)
        .Field("Value", &OptionalBuildingFloat::Value);
    TypeRegistry::Register<BuildingVariant>("Tolvan.BuildingVariant")
        .Field("DummyCommentField", &BuildingVariant::DummyCommentField)
        .Field("variant", &BuildingVariant::variant)
        .Field("size", &BuildingVariant::size)
        .FieldWith("Model", TemplateField(&BuildingVariant::Model))
        .FieldWith("ConstructionModel", TemplateField(&BuildingVariant::ConstructionModel))
        .FieldWith("WornDownStateModel", TemplateField(&BuildingVariant::WornDownStateModel))
        .FieldWith("LockedByLevelModel", TemplateField(&BuildingVariant::LockedByLevelModel));
    TypeRegistry::Register<ScalingBuildingProps>("Tolvan.ScalingBuildingProps")
        .Field("count", &ScalingBuildingProps::count)
        .Field("buildPrice", &ScalingBuildingProps::buildPrice)
        .Field("buildResources", &ScalingBuildingProps::buildResources)
        .Field("buildDuration", &ScalingBuildingProps::buildDuration)
        .Field("constructionReward", &ScalingBuildingProps::constructionReward);
    // Comes after the variant and scaling rows, which this record holds in lists.
    TypeRegistry::Register<BuildingDesc>("Tolvan.BuildingDesc")
        .Base<PersistableObjectDesc>()
        .Field("variants", &BuildingDesc::variants)
        .Field("levelRequirement", &BuildingDesc::levelRequirement)
        .Field("placementLimits", &BuildingDesc::placementLimits)
        .Field("mayBuildForHc", &BuildingDesc::mayBuildForHc)
        .Field("showRepairBubble", &BuildingDesc::showRepairBubble)
        .Field("scalingProps", &BuildingDesc::scalingProps)
        .Field("storable", &BuildingDesc::storable)
        .Field("movable", &BuildingDesc::movable)
        .Field("constructionSiteMovable", &BuildingDesc::constructionSiteMovable)
        .Field("alwaysShowInMenu", &BuildingDesc::alwaysShowInMenu)
        .Field("instantPlace", &BuildingDesc::instantPlace)
        .Field("sourceDescId", &BuildingDesc::sourceDescId)
        .Field("customBuildingIconScale", &BuildingDesc::customBuildingIconScale)
        .Field("customBuildingHeightOffset", &BuildingDesc::customBuildingHeightOffset)
        .Field("customIconPixelScale", &BuildingDesc::customIconPixelScale)
        .Field("customBubbleHeight", &BuildingDesc::customBubbleHeight)
        .Field("locaDescription", &BuildingDesc::locaDescription)
        .FieldWith("NewContentNotification", TemplateField(&BuildingDesc::NewContentNotification))
        .Field("locaSourceDescription", &BuildingDesc::locaSourceDescription)
        .Field("SpawnEffectRotation", &BuildingDesc::SpawnEffectRotation)
        .Field("SpawnEffectSize", &BuildingDesc::SpawnEffectSize)
        .Field("RepairSound", &BuildingDesc::RepairSound)
        .Field("PlacementSound", &BuildingDesc::PlacementSound);
}

const engine::Template* BuildingDesc::GetMainModel() const {
    // The base model counts only when there are no variants at all. A first variant with an empty
    // model gives null and does not fall back to the base model.
    if (variants.empty()) return SpawnableObjectDesc::GetMainModel();
    return variants.front().Model.empty() ? nullptr : &variants.front().Model;
}

engine::GameObject* BuildingDesc::GetOverrideModel(const protocol::ObjectSpawnModule& spawn) const {
    const auto* building = protocol::moduleCast<protocol::BuildingSpawnModule>(&spawn);
    if (building == nullptr) return nullptr;
    // Calls the virtual two-argument form, so a kind that overrides it chooses the variant. The
    // base form already logs an unknown key, so null passes through quietly here.
    const BuildingVariant* chosen = GetVariant(0, building->variant);
    return chosen != nullptr && !chosen->Model.empty() ? chosen->Model.Instantiate() : nullptr;
}

// Matches the key, not the position: with keys 0 and 2, asking for 2 returns the second entry,
// while asking for 1 logs an error and gives null.
const BuildingVariant* BuildingDesc::GetVariant(int32_t /*tier*/, int32_t variant) const {
    for (const BuildingVariant& candidate : variants) {
        if (candidate.variant == variant) return &candidate;
    }
    engine::Debug::LogError("Tried to get building variant with key '" + std::to_string(variant) +
                            "' for BuildingDesc " + name + ", but no such variant exists!");
    return nullptr;
}

std::unique_ptr<DescState> BuildingDesc::GetDefaultDescState() const { return std::make_unique<BuildingDescState>(); }

std::unique_ptr<DescState> BuildingDesc::ParseDescState(const std::string& text) const {
    // The virtual call decides which state type is allocated, so a derived kind that overrides
    // only GetDefaultDescState gets its own type filled here.
    std::unique_ptr<DescState> state = GetDefaultDescState();
    if (!ReadDescStateText(*state, text, name)) return nullptr;
    return state;
}

// Walks from the back and stops at the first fit, so the rows must stand in ascending count order.
// With rows at 0, 5 and 10, a count of 7 skips 10 and returns the row at 5. If the first row
// starts at 1, a count of 0 gives null.
const ScalingBuildingProps* BuildingDesc::GetPropsForCount(int32_t count) const {
    for (auto row = scalingProps.rbegin(); row != scalingProps.rend(); ++row) {
        if (row->count <= count) return &*row;
    }
    return nullptr;
}

}  // namespace tolvan
