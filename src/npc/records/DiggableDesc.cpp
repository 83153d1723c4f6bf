/*
 * Registers the diggable record with the engine's type registry, giving its registered name, its
 * base type and the way its JSON fields reach the object.
 */
#include "npc/records/DiggableDesc.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

void DiggableDesc::RegisterType() {
    engine::TypeRegistry::Register<DiggableDesc>("Tolvan.DiggableDesc")
        .Base<StaticObjDesc>()
        .Field("detectionRadius", &DiggableDesc::detectionRadius)
        .Field("dropEntries", &DiggableDesc::dropEntries)
        .FieldWith("stateModels", [](DiggableDesc& desc, const nlohmann::json& json, engine::ReadContext& context) {
            // The list is filled through the template reader, which also needs the read context.
            TemplateAsset::ReadList(desc.stateModels, json, context);
        });
}

}  // namespace tolvan
