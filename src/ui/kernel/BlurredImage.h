#pragma once

// The blur layer's image: it keeps a material of its own, so a size change never touches the
// shared one, and writes BlurSize to the material's "_Size" whenever it changed. The colour
// tint is an image on a child object.

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

namespace tolvan {

class BlurredImage : public engine::Image {
public:
    static int sizeProperty();

    float BlurSize = 3.3f;
    engine::Handle<engine::Image> ColorOverlay;

    // Registers "Tolvan.BlurredImage" (once).
    static void RegisterType();

    void EnableColorOverlay(bool enable);
    // The image's own material (made when it starts); null before.
    const std::shared_ptr<engine::Material>& OwnMaterial() const { return ownMaterial; }

    void Start() override;
    void LateUpdate() override;

private:
    float _blurSizeOld = 0.0f;
    std::shared_ptr<engine::Material> ownMaterial;
};

}  // namespace tolvan
