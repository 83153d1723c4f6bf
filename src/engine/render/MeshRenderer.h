#pragma once

// MeshRenderer: shows the shared mesh of the MeshFilter on its object; its bounds are that
// mesh's bounds in world space (zero-size at the object without a filter or mesh).

#include "engine/render/Renderer.h"

namespace tolvan::engine {

class Mesh;

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;

    // The filter's shared mesh, if any.
    const Mesh* mesh() const;
    Bounds localBounds() const override;
};

}  // namespace tolvan::engine
