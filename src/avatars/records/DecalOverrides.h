#pragma once

// The eye and mouth decals read the same four material overrides; only their source differs.

namespace tolvan {

namespace engine {
class Renderer;
}

void ApplyDecalOverrides(engine::Renderer& renderer, float offsetH, float offsetV, float scale, float rotation);

}  // namespace tolvan
