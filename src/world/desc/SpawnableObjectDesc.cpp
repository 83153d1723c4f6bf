/*
 * Makes the spawnable record readable from design data and measures its model on demand.
 * RegisterType ties field names to members; GetRadius then works from whatever GetMainModel
 * returns, so a subclass that overrides that method changes what is measured.
 */
#include "world/desc/SpawnableObjectDesc.h"

#include "core/util/GameObjectUtils.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

void SpawnableObjectDesc::RegisterType() {
    engine::TypeRegistry::Register<SpawnableObjectDesc>("Tolvan.SpawnableObjectDesc")
        .Base<::tolvan::ObjDesc>()
        .Field("radius", &SpawnableObjectDesc::radius)
        .FieldWith("Model", [](SpawnableObjectDesc& desc, const nlohmann::json& value,
                               engine::ReadContext& context) { TemplateAsset::ReadField(desc.Model, value, context); })
        .FieldWith("OverrideIcon",
                   [](SpawnableObjectDesc& desc, const nlohmann::json& value, engine::ReadContext& context) {
                       desc.OverrideIcon = engine::ReadSpriteReference(value, context);
                   })
        .Field("InteractionKeepDistance", &SpawnableObjectDesc::InteractionKeepDistance)
        .Field("ViewType", &SpawnableObjectDesc::viewType);
}

float SpawnableObjectDesc::GetRadius() const {
    const engine::Template* model = GetMainModel();
    if (model == nullptr) {
        if (!IsNullModelValid()) engine::Debug::LogWarning("Spawnable Model null. FixMe!");
        return 0.0f;
    }
    // Measuring needs a live object, so a probe is instantiated once and destroyed at once. The
    // result is kept even when it is 0 because the probe could not be made. The loaded radius
    // field plays no part here, though SqrRadius uses it.
    if (!measuredRadius) {
        engine::GameObject* probe = model->Instantiate();
        measuredRadius = probe != nullptr ? GameObjectUtils::GetObjectRadius(probe) : 0.0f;
        if (probe != nullptr) engine::Object::DestroyImmediate(probe);
    }
    return *measuredRadius;
}

}  // namespace tolvan
