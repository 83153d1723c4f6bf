#pragma once

// On plot models: how the ground sprite is turned so that a field of plots does not look
// tiled. The random turn draws from its own generator seeded by the object id, so every
// client shows the same field and nobody else's random sequence is disturbed.

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

enum class PlotStyle : int32_t { None = 0, Checkerboard = 1, Random = 2 };

class PlotBuildingVisualBehaviour : public engine::Component {
public:
    PlotStyle style = PlotStyle::None;
    engine::Handle<engine::SpriteRenderer> plotSprite;

    static void RegisterType();

    void UpdateRotation(const engine::Vector2Int& tile, int32_t objId);
};

}  // namespace tolvan
