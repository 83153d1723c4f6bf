#pragma once

// Draws what a camera sees into its target texture, so read-backs of a render target hold a
// real picture: every enabled MeshRenderer on an active object of a layer in the camera's
// culling mask, as flat-shaded opaque triangles (the material's "_Color", white without a
// material, lit by the facing of each triangle towards the camera) over a cleared
// background, with a depth buffer. Triangles that reach behind the near or beyond the far
// plane are left out whole rather than clipped; both faces are drawn.

#include <cstddef>
#include <vector>

#include "engine/math/Math.h"

namespace tolvan::engine {

class Camera;
class RenderTexture;

class SoftwareRasterizer {
public:
    // Renders into `target` (its size); the target's contents are replaced.
    static void Render(const Camera& camera, RenderTexture& target);

private:
    struct Frame;
    static void DrawTriangle(Frame& frame, const Vector3& a, const Vector3& b, const Vector3& c, Color32 color);
};

}  // namespace tolvan::engine
