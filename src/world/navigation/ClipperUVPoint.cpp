/*
 * Leaves the conversion to clipping steps to ExtensionMethods::ToInt and attaches the area,
 * wrapped in a handle, and the texture coordinate.
 */
#include "world/navigation/ClipperUVPoint.h"

#include "core/util/ExtensionMethods.h"

namespace tolvan {

ClipperUVPoint ClipperAreaExtensionMethods::ToIntUV(const engine::Vector3& v, ClipperArea* area,
                                                    const engine::Vector2& uv) {
    return ClipperUVPoint{ExtensionMethods::ToInt(v), engine::Handle<ClipperArea>(area), uv};
}

}  // namespace tolvan
