#pragma once

// The quad of one character as the text renderer holds it, in the text's local space:
// bottom-left, top-left, top-right, bottom-right. Effects that bend or move letters change
// the vertices in place and then push them (Text::UpdateVertexData).

#include <array>

#include "engine/math/Math.h"

namespace tolvan::engine {

struct TextCharacterMesh {
    std::array<Vector3, 4> vertices{};
    float baseline = 0.0f;
    // Line breaks and spaces draw nothing.
    bool isVisible = false;
};

}  // namespace tolvan::engine
