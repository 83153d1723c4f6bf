/*
 * Each enabling sets targetShader on the non-null materials of the renderers found. Material
 * objects are changed in place, so whoever shares one gets the new shader too.
 */
#include "render/ShaderSwitch.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ShaderSwitch::RegisterType() {
    engine::TypeRegistry::Register<ShaderSwitch>("Tolvan.ShaderSwitch").Base<engine::Component>();
}

void ShaderSwitch::OnEnable() {
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>())
        for (const std::shared_ptr<engine::Material>& material : renderer->materials())
            if (material) material->SetShader(targetShader);
}

}  // namespace tolvan
