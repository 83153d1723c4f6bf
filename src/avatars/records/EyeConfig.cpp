/*
 * Carries the eye placement to and from its network module and onto a renderer, passing the values
 * through without clamping.
 */
#include "avatars/records/EyeConfig.h"

#include "avatars/records/DecalOverrides.h"
#include "protocol/EyeConfigModule.h"

namespace tolvan {

protocol::EyeConfigModule EyeConfig::ToEyeConfigModule() const {
    protocol::EyeConfigModule module;
    module.eyeDistance01 = eyeDistance01;
    module.eyeHeight01 = eyeHeight01;
    module.eyeSize01 = eyeSize01;
    module.eyeRotation01 = eyeRotation01;
    return module;
}

EyeConfig EyeConfig::FromEyeConfigModule(const protocol::EyeConfigModule& module) {
    // Filled by position, so the order must match the constructor: distance, height, size,
    // rotation.
    return {module.eyeDistance01, module.eyeHeight01, module.eyeSize01, module.eyeRotation01};
}

void EyeConfig::ApplyConfigToUvtdMaterial(engine::Renderer& renderer) const {
    // Distance becomes the horizontal offset, height the vertical one.
    ApplyDecalOverrides(renderer, eyeDistance01, eyeHeight01, eyeSize01, eyeRotation01);
}

}  // namespace tolvan
