#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace tolvan::engine {

// The axis-aligned box around the eight corners of `local` carried by `matrix`: exact for
// any rotation, scale or mirroring. Anything not finite in the answer gives nothing.
std::optional<Bounds> TransformBounds(const Matrix4x4& matrix, const Bounds& local);

}  // namespace tolvan::engine
