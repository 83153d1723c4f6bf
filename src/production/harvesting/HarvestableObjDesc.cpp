/*
 * Reads the harvestable record from content and answers questions about it that need no spawned
 * object. Registration maps content names to fields, with custom readers where a value is an asset
 * reference or where a missing value must stay distinct from an empty one. At spawn,
 * GetOverrideModel draws from ModelVariations through PickVariation, which depends on its
 * arguments alone, so equal ids and scene times give equal models. ListedInToolUpgrade serves
 * lists that mix harvestables with other records.
 */
#include "production/harvesting/HarvestableObjDesc.h"

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/math/Rng.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/ObjectSpawnModule.h"
#include "world/assets/AnimationAssets.h"
#include "world/assets/TemplateAsset.h"
#include "world/views/SceneView.h"

namespace tolvan {

void HarvestableObjDesc::RegisterType() {
    // The initialiser of a function-local static runs once, so later calls of RegisterType pass
    // over it and register nothing twice.
    static const bool registered = [] {
        using D = HarvestableObjDesc;
        engine::TypeRegistry::Register<D>("Tolvan.HarvestableObjDesc")
            .Base<StaticObjDesc>()
            .Field("toolType", &D::toolType)
            .Field("toolLevel", &D::toolLevel)
            .Field("requiredPlayerLevel", &D::requiredPlayerLevel)
            .Field("harvestDuration", &D::harvestDuration)
            .Field("ingredients", &D::ingredients)
            .Field("energyCost", &D::energyCost)
            .Field("maxInteractionCount", &D::maxInteractionCount)
            .Field("dropEntries", &D::dropEntries)
            .Field("lootForAll", &D::lootForAll)
            .Field("ignoreRadiusesForTreasureQuest", &D::ignoreRadiusesForTreasureQuest)
            .Field("sourceDescId", &D::sourceDescId)
            .FieldWith("ModelVariations",
                       [](D& desc, const nlohmann::json& value, engine::ReadContext& context) {
                           // Cleared first, so a value that is no array leaves the field unset. An
                           // array, even an empty one, sets it, and GetOverrideModel treats the
                           // two cases differently.
                           desc.ModelVariations.reset();
                           if (!value.is_array()) return;
                           desc.ModelVariations.emplace();
                           for (const nlohmann::json& entry : value) {
                               engine::Template variation;
                               // A null entry still takes its slot, as an empty template. Skipping
                               // it would shift the later indices and shrink the range that
                               // PickVariation draws from.
                               if (!entry.is_null()) TemplateAsset::ReadField(variation, entry, context);
                               desc.ModelVariations->push_back(std::move(variation));
                           }
                       })
            .FieldWith("OverrideDropIcon",
                       [](D& desc, const nlohmann::json& value, engine::ReadContext& context) {
                           desc.OverrideDropIcon = engine::ReadSpriteReference(value, context);
                       })
            .Field("OverrideDropDivisor", &D::OverrideDropDivisor)
            .FieldWith("ToolUseAnim", ClipField(&D::ToolUseAnim))
            .FieldWith("ToolImpactEffectOverride",
                       [](D& desc, const nlohmann::json& value, engine::ReadContext& context) {
                           TemplateAsset::ReadField(desc.ToolImpactEffectOverride, value, context);
                       })
            .Field("DontShowProgressBar", &D::DontShowProgressBar)
            .FieldWith("HarvestFinishAudioEvent",
                       [](D& desc, const nlohmann::json& value, engine::ReadContext& context) {
                           ReadAudioEventRef(desc.HarvestFinishAudioEvent, value, context);
                       })
            .FieldWith("HarvestInProgressAnimationAudioEvents",
                       [](D& desc, const nlohmann::json& value, engine::ReadContext& context) {
                           ReadAudioEventRefs(desc.HarvestInProgressAnimationAudioEvents, value, context);
                       })
            .FieldWith("HarvestInProgressLoopAudioEvent",
                       [](D& desc, const nlohmann::json& value, engine::ReadContext& context) {
                           ReadAudioEventRef(desc.HarvestInProgressLoopAudioEvent, value, context);
                       })
            .Field("locaSourceDescription", &D::locaSourceDescription)
            .Field("showInToolUpgrade", &D::showInToolUpgrade)
            .Field("maybeHidden", &D::maybeHidden)
            .Field("locaDescription", &D::locaDescription)
            .FieldWith("onClickAudioOverride",
                       [](D& desc, const nlohmann::json& value, engine::ReadContext& context) {
                           ReadAudioEventRef(desc.onClickAudioOverride, value, context);
                       })
            .Field("priority", &D::priority)
            .FieldWith("LootDropFx", [](D& desc, const nlohmann::json& value, engine::ReadContext& context) {
                TemplateAsset::ReadField(desc.LootDropFx, value, context);
            });
        return true;
    }();
    (void)registered;
}

// Writes sortKey only for harvestables, and then even when the answer is false. For other records
// it stays as the caller set it, so a caller that wants key 0 must pass in 0.
bool HarvestableObjDesc::ListedInToolUpgrade(const SpawnableObjectDesc& desc, int32_t& sortKey) {
    const auto* harvestable = dynamic_cast<const HarvestableObjDesc*>(&desc);
    if (harvestable == nullptr) return true;
    sortKey = harvestable->priority;
    return harvestable->showInToolUpgrade;
}

// Builds a fresh generator for each call, so the draw does not depend on earlier draws. With objId
// 7 and a creation time of 4294967301, which is 2^32 + 5, the low half is 5 and the seed is 12.
int32_t HarvestableObjDesc::PickVariation(int32_t objId, int64_t sceneCreationTime, int32_t variationCount) {
    const auto low = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(sceneCreationTime)));
    // Wrapping addition: both parts are the server's, the sum only seeds.
    engine::Rng random(static_cast<int32_t>(static_cast<uint32_t>(objId) + static_cast<uint32_t>(low)));
    // The count itself must never come out, as it would index past the list: three variations give
    // -1, 0, 1 or 2, and an empty list leaves only -1.
    return random.Range(-1, variationCount);
}

engine::GameObject* HarvestableObjDesc::GetOverrideModel(const protocol::ObjectSpawnModule& state) const {
    if (!ModelVariations) {
        engine::Debug::LogError("ModelVariations is null on Object: " + name);
        return nullptr;
    }
    // Without a scene the creation time counts as 0, so the pick then rests on the object id
    // alone.
    const SceneView* scene = Game::GameLevel().Get();
    const int32_t pick =
        PickVariation(state.objId, scene != nullptr ? scene->CreationTime : 0, static_cast<int32_t>(ModelVariations->size()));
    if (pick < 0) return Model.empty() ? nullptr : Model.Instantiate();
    const engine::Template& chosen = (*ModelVariations)[static_cast<std::size_t>(pick)];
    // A chosen slot without a template gives null; it does not fall back to the record's own
    // model, which only a pick of -1 takes.
    return chosen.empty() ? nullptr : chosen.Instantiate();
}

}  // namespace tolvan
