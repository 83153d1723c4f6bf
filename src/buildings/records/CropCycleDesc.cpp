/*
 * Registers the crop steps and walks their chains. Both walks start at this step, follow
 * nextStepDescId through the shared FindStep lookup and stop after 100 followers, so looping data
 * cannot hang the client. Without an installed lookup they see this step alone.
 */
#include "buildings/records/CropCycleDesc.h"

#include "buildings/records/TemplateField.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/AnimationAssets.h"

namespace tolvan {

CropCycleDesc::StepLookup CropCycleDesc::FindStep;

void CropCycleDesc::RegisterType() {
    using D = CropCycleDesc;
    engine::TypeRegistry::Register<D>("Tolvan.CropCycleDesc")
        .Base<LevelLockedDesc>()
        .Field("nextStepDescId", &D::nextStepDescId)
        .Field("alternateStepDescId", &D::alternateStepDescId)
        .Field("hitCountCondition", &D::hitCountCondition)
        .Field("neededTool", &D::neededTool)
        .Field("price", &D::price)
        .Field("growDuration", &D::growDuration)
        .Field("isEvent", &D::isEvent)
        .Field("dropEntries", &D::dropEntries)
        .Field("dropEntriesFertilized", &D::dropEntriesFertilized)
        .FieldWith("StageModels",
                   [](D& desc, const nlohmann::json& value, engine::ReadContext& context) {
                       // Cleared before the type check, so a value that is not an array leaves no
                       // stages.
                       desc.StageModels.clear();
                       if (!value.is_array()) return context.Error("expected an array");
                       for (const nlohmann::json& entry : value) {
                           engine::Template stage;
                           // A null entry still adds an empty stage, which keeps the later ones in
                           // position: a model, null and a model give three stages.
                           if (!entry.is_null()) TemplateAsset::ReadField(stage, entry, context);
                           desc.StageModels.push_back(std::move(stage));
                       }
                   })
        .FieldWith("PlotOverrideSprite", engine::SpriteFieldReader(&D::PlotOverrideSprite))
        .Field("SpriteTint", &D::SpriteTint)
        .FieldWith("ToolUseAnim", ClipField(&D::ToolUseAnim))
        .Field("resultItemDescId", &D::resultItemDescId);
}

std::vector<DropTableEntry> CropCycleDesc::DropsTillAllCyclesEndFromHere() const {
    std::vector<DropTableEntry> drops(dropEntries.begin(), dropEntries.end());
    int32_t next = nextStepDescId;
    for (int followers = 0; next != -1; ++followers) {
        // Reached only when a follower is still due after 100 were added, so a chain of exactly
        // 100 followers ends without the error.
        if (followers == MaxChainSteps) {
            engine::Debug::LogError("DropsTillCyclesEnd() looped 100 times now. Aborting.");
            break;
        }
        const std::shared_ptr<const CropCycleDesc> step = FindStep ? FindStep(next) : nullptr;
        // An id that finds no step ends the chain quietly, and the drops gathered so far are
        // returned.
        if (step == nullptr) break;
        drops.insert(drops.end(), step->dropEntries.begin(), step->dropEntries.end());
        next = step->nextStepDescId;
    }
    return drops;
}

bool CropCycleDesc::IsAnyFertilizedLootDefinedInCycleChain() const {
    const CropCycleDesc* step = this;
    // Keeps the current follower alive while step points at it; this step itself needs no holder.
    std::shared_ptr<const CropCycleDesc> held;
    // The bound is inclusive: one pass for this step and 100 for followers. A chain cut here gives
    // false without a log.
    for (int steps = 0; steps <= MaxChainSteps; ++steps) {
        if (!step->dropEntriesFertilized.empty()) return true;
        // Any id below 1 ends this walk, 0 as well as -1.
        if (step->nextStepDescId < 1 || !FindStep) return false;
        held = FindStep(step->nextStepDescId);
        if (held == nullptr) return false;
        step = held.get();
    }
    return false;
}

}  // namespace tolvan
