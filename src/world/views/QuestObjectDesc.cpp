#include "world/views/QuestObjectDesc.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

void QuestObjectDesc::RegisterType() {
    static const bool registered = [] {
        SpawnableObjectDesc::RegisterType();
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
        engine::TypeRegistry::Register<QuestObjectDesc>("Tolvan.QuestObjectDesc")
            .Base<SpawnableObjectDesc>()
            .Field("ObjAttachParams", &QuestObjectDesc::ObjAttachParams)
            .Field("locaDescription", &QuestObjectDesc::locaDescription)
            .Field("locaSourceDescription", &QuestObjectDesc::locaSourceDescription)
            .FieldWith("StateVisuals",
                       [](QuestObjectDesc& desc, const nlohmann::json& value, engine::ReadContext& context) {
                           desc.StateVisuals.clear();
                           if (!value.is_array()) return context.Error("expected an array");
                           for (const nlohmann::json& entry : value) {
                               QuestObjectStateVisual visual;
                               if (entry.is_object() && entry.contains("Model") && !entry["Model"].is_null())
                                   TemplateAsset::ReadField(visual.Model, entry["Model"], context);
                               desc.StateVisuals.push_back(std::move(visual));
                           }
                       })
            .Field("StateIndexForUi", &QuestObjectDesc::StateIndexForUi);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
