/*
 * Describes a quest object's data to the type registry and answers questions about its state
 * models. The state data and the visuals are two separate lists paired by index, so the reader for
 * the visuals keeps one entry per array element even when it is incomplete. GetRadius measures the
 * models by creating them briefly, while GetStateModelForUi merely looks one up.
 */
#include "world/views/QuestObjectDesc.h"

#include <algorithm>
#include <optional>

#include "core/util/GameObjectUtils.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

void QuestObjectDesc::RegisterType() {
    static const bool registered = [] {
        // The base desc is registered before the type that names it as its base below.
        SpawnableObjectDesc::RegisterType();
        // The type needs its full name here, because inside this class the plain name means the
        // field ObjAttachParams.
        engine::TypeRegistry::Register<::tolvan::ObjAttachParams>("Tolvan.ObjAttachParams")
            .Field("JustPutOnGround", &::tolvan::ObjAttachParams::JustPutOnGround)
            .Field("RaycastPitchRange", &::tolvan::ObjAttachParams::RaycastPitchRange)
            .Field("RaycastYawRange", &::tolvan::ObjAttachParams::RaycastYawRange)
            .Field("ObjectRotation", &::tolvan::ObjAttachParams::ObjectRotation)
            .Field("AdditionalRandomRotation", &::tolvan::ObjAttachParams::AdditionalRandomRotation)
            .Field("IgnoreFloorTile", &::tolvan::ObjAttachParams::IgnoreFloorTile)
            .Field("HeightLimits", &::tolvan::ObjAttachParams::HeightLimits)
            .Field("SetObjPivotToBottom", &::tolvan::ObjAttachParams::SetObjPivotToBottom)
            .Field("PivotHeightOffset", &::tolvan::ObjAttachParams::PivotHeightOffset)
            .Field("PivotForwardOffset", &::tolvan::ObjAttachParams::PivotForwardOffset)
            .Field("RandomHorizontalObjOffset", &::tolvan::ObjAttachParams::RandomHorizontalObjOffset)
            .Field("LimitRotTo45Degrees", &::tolvan::ObjAttachParams::LimitRotTo45Degrees);
        engine::TypeRegistry::Register<QuestObjectStateData>("Tolvan.QuestObjectStateData")
            .Field("interactionType", &QuestObjectStateData::interactionType)
            .Field("showBubble", &QuestObjectStateData::showBubble);
        engine::TypeRegistry::Register<QuestObjectDesc>("Tolvan.QuestObjectDesc")
            .Base<SpawnableObjectDesc>()
            .Field("eligibleAnchorObjDescListId", &QuestObjectDesc::eligibleAnchorObjDescListId)
            .Field("detectionRadius", &QuestObjectDesc::detectionRadius)
            .Field("states", &QuestObjectDesc::states)
            .Field("maxAddRndBuryOffset", &QuestObjectDesc::maxAddRndBuryOffset)
            .Field("ObjAttachParams", &QuestObjectDesc::ObjAttachParams)
            .Field("locaDescription", &QuestObjectDesc::locaDescription)
            .Field("locaSourceDescription", &QuestObjectDesc::locaSourceDescription)
            .FieldWith("StateVisuals",
                       [](QuestObjectDesc& desc, const nlohmann::json& value, engine::ReadContext& context) {
                           // The list is emptied before the check, so a value that isn't an array
                           // leaves no visuals rather than old ones.
                           desc.StateVisuals.clear();
                           if (!value.is_array()) return context.Error("expected an array");
                           for (const nlohmann::json& entry : value) {
                               // An entry that is null or lacks a key still adds a visual with
                               // empty templates. An array of null and one full object gives two
                               // visuals, and the second keeps index 1.
                               QuestObjectStateVisuals visual;
                               if (entry.is_object() && entry.contains("Model") && !entry["Model"].is_null())
                                   TemplateAsset::ReadField(visual.Model, entry["Model"], context);
                               if (entry.is_object() && entry.contains("StateExitFx") && !entry["StateExitFx"].is_null())
                                   TemplateAsset::ReadField(visual.StateExitFx, entry["StateExitFx"], context);
                               desc.StateVisuals.push_back(std::move(visual));
                           }
                       })
            .Field("StateIndexForUi", &QuestObjectDesc::StateIndexForUi);
        return true;
    }();
    (void)registered;
}

// Half the largest side of the box around the state models taken together: a merged size of 2 by 3
// by 1 gives 1.5. Each call creates and destroys a copy of each model given, so it is costly to
// call often.
float QuestObjectDesc::GetRadius() const {
    std::optional<engine::Bounds> merged;
    for (const QuestObjectStateVisuals& visual : StateVisuals) {
        if (visual.Model.empty()) continue;
        engine::GameObject* probe = visual.Model.Instantiate();
        if (probe == nullptr) continue;
        const engine::Bounds bounds = GameObjectUtils::CalculateObjectBoundsInDefaultRotation(probe);
        // The copy is needed for measuring only and is removed at once, so it doesn't linger in
        // the scene.
        engine::Object::DestroyImmediate(probe);
        // A model without extent has to be left out, or its single point could stretch the merged
        // box.
        if (bounds.extents == engine::Vector3(0.0f, 0.0f, 0.0f)) continue;
        if (merged) merged->Encapsulate(bounds);
        else merged = bounds;
    }
    // Reached with no value when there are no visuals, or none of them has a measurable model.
    if (!merged) return 0.0f;
    const engine::Vector3 size = merged->size();
    return std::max({size.x, size.y, size.z}) * 0.5f;
}

// The pointer leads into StateVisuals and holds only while that list is unchanged. The template
// may itself be empty if the state has no model, and an index outside the list gives null, so
// callers have to check both.
const engine::Template* QuestObjectDesc::GetStateModelForUi() const {
    if (StateIndexForUi >= 0 && StateIndexForUi < static_cast<int32_t>(StateVisuals.size()))
        return &StateVisuals[StateIndexForUi].Model;
    engine::Debug::LogError("Invalid StateIndexForUi value set for " + descName());
    return nullptr;
}

}  // namespace tolvan
