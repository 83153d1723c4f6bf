/*
 * Turns a plot's ground sprite by quarter turns, chosen by a seeded draw or by tile position, and
 * registers the two fields that steer it.
 */
#include "buildings/plots/PlotBuildingVisualBehaviour.h"

#include "engine/math/Rng.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void PlotBuildingVisualBehaviour::RegisterType() {
    // The static initialiser runs once, so repeated calls register the type a single time.
    static const bool registered = [] {
        engine::TypeRegistry::Register<PlotBuildingVisualBehaviour>("Tolvan.PlotBuildingVisualBehaviour")
            .Base<engine::Component>()
            .Field("style", &PlotBuildingVisualBehaviour::style)
            .Field("plotSprite", &PlotBuildingVisualBehaviour::plotSprite);
        return true;
    }();
    (void)registered;
}

void PlotBuildingVisualBehaviour::UpdateRotation(const engine::Vector2Int& tile, int32_t objId) {
    engine::SpriteRenderer* ground = plotSprite.Get();
    if (ground == nullptr) return;
    if (style == PlotStyle::Random) {
        engine::Rng local(objId);
        const float quarter = 90.0f * static_cast<float>(local.Range(0, 4));
        ground->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, quarter, 0.0f));
    } else if (style == PlotStyle::Checkerboard) {
        // Turned when exactly one coordinate is a multiple of 4: (4, 1) is turned, while (4, 8)
        // and (1, 2) keep the rotation they have.
        if ((tile.x % 4 == 0) != (tile.y % 4 == 0))
            ground->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 90.0f, 0.0f));
    }
}

}  // namespace tolvan
