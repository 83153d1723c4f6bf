#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace tolvan {

// One mesh found under an object: its own bounds are placed at TransformPos and scaled by
// Scale (rotations are not applied).
struct MeshLocation {
    std::shared_ptr<const engine::Mesh> Mesh;
    engine::Vector3 TransformPos;
    engine::Vector3 Scale;
};

}  // namespace tolvan
