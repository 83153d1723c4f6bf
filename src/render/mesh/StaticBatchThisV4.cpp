/*
 * Hands the renderers below the component to the mesh bakery and reports how many went in and how
 * many objects came out, each time DoIt is called.
 */
#include "render/mesh/StaticBatchThisV4.h"

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/mesh/SceneBakeReport.h"
#include "render/mesh/TolvanMeshBakery.h"
#include "render/mesh/TolvanMeshBakeryOptions.h"

namespace tolvan {

void StaticBatchThisV4::RegisterType() {
    engine::TypeRegistry::Register<StaticBatchThisV4>("Tolvan.StaticBatchThisV4").Base<engine::Component>();
}

void StaticBatchThisV4::DoIt() {
    // Collected before baking, because the results are placed in this same subtree; a second call
    // would pick them up as sources.
    const std::vector<engine::Renderer*> renderers = GetComponentsInChildren<engine::Renderer>(false);
    const auto results = TolvanMeshBakery::Bake(renderers, transform(), false, false, "", TolvanMeshBakeryOptions{});
    SceneBakeReport::Add(static_cast<int>(renderers.size()), static_cast<int>(results.size()));
}

}  // namespace tolvan
