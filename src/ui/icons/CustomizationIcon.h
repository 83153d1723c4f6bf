#pragma once

// Pictures of single wearable parts, photographed in the own farmer's skin and hair colours
// from the part as the farmer's model lists it.

#include <memory>

#include "engine/ui/Sprite.h"

namespace tolvan {

namespace engine {
class Texture2D;
}
class CustomizationDesc;
class CustomizationPartRenderer;
class FarmerView;
class PartConfig;

class CustomizationIcon {
public:
    // The layer only the icon rig's camera sees.
    static constexpr int CameraCaptureUi = 12;

    // At the pixel size scaled by the record's icon pixel scale; none when no picture was made.
    static engine::SpriteRef CreateIconFromCustomizationAsSprite(const CustomizationDesc& desc, int width, int height);
    // None (a warning) without own farmer or without the part on the farmer's model.
    static std::shared_ptr<engine::Texture2D> CreateIconFromCustomizationAsTex2D(const CustomizationDesc& desc,
                                                                                 int width, int height);
    static std::shared_ptr<engine::Texture2D> CreateIconFromCustomizationAsTex2D(const PartConfig& config,
                                                                                 const FarmerView& farmer, int width,
                                                                                 int height);

    // The one part renderer of the icons, made on first use; it gives its textures back after
    // every picture.
    static CustomizationPartRenderer& partRenderer();

private:
    static std::unique_ptr<CustomizationPartRenderer> _partRendererCached;
};

}  // namespace tolvan
