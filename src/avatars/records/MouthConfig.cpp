/*
 * Carries the mouth placement to and from its network module, onto a renderer and into log text.
 * Values pass through as they are, with no clamping to the 0 to 1 range.
 */
#include "avatars/records/MouthConfig.h"

#include <fmt/format.h>

#include "avatars/records/DecalOverrides.h"
#include "protocol/MouthConfigModule.h"

namespace tolvan {

protocol::MouthConfigModule MouthConfig::ToMouthConfigModule() const {
    protocol::MouthConfigModule module;
    module.mouthX01 = mouthX01;
    module.mouthY01 = mouthY01;
    module.mouthSize01 = mouthSize01;
    module.mouthRotation01 = mouthRotation01;
    return module;
}

MouthConfig MouthConfig::FromMouthConfigModule(const protocol::MouthConfigModule& module) {
    // All four are floats, so a swapped pair would still compile; keep the constructor's order.
    return {module.mouthX01, module.mouthY01, module.mouthSize01, module.mouthRotation01};
}

void MouthConfig::ApplyConfigToUvtdMaterial(engine::Renderer& renderer) const {
    ApplyDecalOverrides(renderer, mouthX01, mouthY01, mouthSize01, mouthRotation01);
}

std::string MouthConfig::ToString() const {
    // Arguments alternate name and value, which the numbered placeholders rely on.
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", "mouthX01", mouthX01, "mouthY01", mouthY01,
                       "mouthSize01", mouthSize01, "mouthRotation01", mouthRotation01);
}

}  // namespace tolvan
