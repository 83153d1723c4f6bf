#pragma once

namespace tolvan {

namespace engine {
class Collider;
}

class ColliderUtils {
public:
    // Multiplies a sphere's radius, a box's size, or a capsule's height and radius by the
    // factor; any other collider logs "ScaleCollider: Unsupported collider type: <type>".
    static void ScaleCollider(engine::Collider* collider, float colliderUpscaleFactor);
};

}  // namespace tolvan
