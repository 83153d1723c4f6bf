/*
 * Places a decal through overrides on the renderer, leaving its material unedited.
 */
#include "avatars/records/DecalOverrides.h"

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

namespace tolvan {

void ApplyDecalOverrides(engine::Renderer& renderer, float offsetH, float offsetV, float scale, float rotation) {
    engine::MaterialPropertyBlock block;
    block.SetFloat("_OffsetH", offsetH);
    block.SetFloat("_OffsetV", offsetV);
    block.SetFloat("_Scale", scale);
    block.SetFloat("_Rotation", rotation);
    // The block starts empty and replaces the previous one, so earlier renderer-wide overrides are
    // not kept.
    renderer.SetPropertyBlock(&block);
}

}  // namespace tolvan
