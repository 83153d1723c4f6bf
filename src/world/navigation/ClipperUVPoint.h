#pragma once

// A clipping point that remembers the authored area it came from and the texture coordinate
// it carries, so that the outline the level tools clip can be textured after the clip.

#include <polyclipping/clipper.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "world/navigation/PointsArea.h"

namespace tolvan {

struct ClipperUVPoint {
    ClipperLib::IntPoint point;
    engine::Handle<ClipperArea> area;
    engine::Vector2 uv;
};

// Conversions of the area outlines; the plain point conversions are ExtensionMethods'.
class ClipperAreaExtensionMethods {
public:
    // The ground point of `v` in clipping steps (as ExtensionMethods::ToInt), with the area
    // and the texture coordinate attached.
    static ClipperUVPoint ToIntUV(const engine::Vector3& v, ClipperArea* area, const engine::Vector2& uv);
};

}  // namespace tolvan
