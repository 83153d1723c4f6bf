#pragma once

// Puts a camera's outline on its image: at the image-effect stage it hands the outline
// texture to the outline shader and copies the camera's image through it.

#include <memory>

#include "engine/scene/Component.h"

namespace tolvan {

namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

class OutlinePostprocessorRenderer : public engine::Component {
public:
    static constexpr int CompositePass = 1;

    std::shared_ptr<engine::RenderTexture> resultOutlineTex;
    std::shared_ptr<engine::Material> highlightMaterial;

    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
};

}  // namespace tolvan
