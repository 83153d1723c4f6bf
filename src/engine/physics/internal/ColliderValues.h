#pragma once

// Small helpers the collider classes share.

#include <cmath>

#include "engine/math/Math.h"

namespace tolvan::engine {

inline bool IsFinite(float v) { return std::isfinite(v); }
inline bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

inline Vector3 AbsoluteScale(const Vector3& s) { return Vector3(std::abs(s.x), std::abs(s.y), std::abs(s.z)); }

}  // namespace tolvan::engine
