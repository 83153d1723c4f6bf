#pragma once

// Scrolls and turns the texture of one UI image through its own copy of the image's
// material.

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tolvan {

namespace engine {
class Material;
}

class MaterialExposer : public engine::Component {
public:
    static void RegisterType();

    void Awake() override;
    void Update() override;

    // Degrees.
    float _UVRotation = 0.0f;
    engine::Vector2 _UVOffset;

private:
    std::shared_ptr<engine::Material> material;
};

}  // namespace tolvan
