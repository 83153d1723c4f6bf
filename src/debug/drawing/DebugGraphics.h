#pragma once

// Screen lines for debugging, drawn in red after the camera that carries this component
// has rendered. DrawScreenLine queues a line in screen coordinates ((0, 0) lower left,
// (1, 1) upper right); the first such camera to render draws the queue and empties it.

#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tolvan {

namespace engine {
class Material;
}

class DebugGraphics : public engine::Component {
public:
    static void RegisterType();

    static inline std::vector<std::pair<engine::Vector2, engine::Vector2>> lines;
    std::shared_ptr<engine::Material> mat;

    static void DrawScreenLine(const engine::Vector2& a, const engine::Vector2& b) { lines.emplace_back(a, b); }

    void OnPostRender() override;
};

}  // namespace tolvan
