/*
 * Finds a world-space box by transforming all eight corners of a local one and keeping the
 * extremes.
 */
#include "engine/render/internal/WorldBounds.h"

#include <cmath>

namespace tolvan::engine {

std::optional<Bounds> TransformBounds(const Matrix4x4& matrix, const Bounds& local) {
    const Vector3 mn = local.min();
    const Vector3 mx = local.max();
    // Inverted infinities let the first corner set both ends.
    Vector3 low(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity);
    Vector3 high(-Mathf::Infinity, -Mathf::Infinity, -Mathf::Infinity);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits choose max or min per axis: corner 5 takes max x, min y, max z.
        const Vector3 p((corner & 1) ? mx.x : mn.x, (corner & 2) ? mx.y : mn.y, (corner & 4) ? mx.z : mn.z);
        const Vector3 w = matrix.MultiplyPoint3x4(p);
        if (!std::isfinite(w.x) || !std::isfinite(w.y) || !std::isfinite(w.z)) return std::nullopt;
        low = Vector3::Min(low, w);
        high = Vector3::Max(high, w);
    }
    Bounds bounds;
    bounds.SetMinMax(low, high);
    return bounds;
}

}  // namespace tolvan::engine
