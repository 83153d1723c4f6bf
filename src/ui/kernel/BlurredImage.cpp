/*
 * Start makes the image's material and LateUpdate feeds it, comparing BlurSize with the last size
 * written so that an unchanged size costs no material write.
 */
#include "ui/kernel/BlurredImage.h"

#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

int BlurredImage::sizeProperty() {
    static const int id = engine::Shader::PropertyToID("_Size");
    return id;
}

void BlurredImage::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<BlurredImage>("Tolvan.BlurredImage")
            .Base<engine::Image>()
            .Field("BlurSize", &BlurredImage::BlurSize)
            .Field("ColorOverlay", &BlurredImage::ColorOverlay);
        return true;
    }();
    (void)registered;
}

void BlurredImage::EnableColorOverlay(bool enable) {
    if (engine::Image* overlay = ColorOverlay.Get()) overlay->gameObject()->SetActive(enable);
}

void BlurredImage::Start() {
    ownMaterial = std::make_shared<engine::Material>(MaterialName());
    // Matches no positive size, so the default 3.3 differs from it and is written on the first
    // LateUpdate after Start.
    _blurSizeOld = 0.0f;
}

void BlurredImage::LateUpdate() {
    // Until Start has run there is no material to write to.
    if (!ownMaterial || BlurSize == _blurSizeOld) return;
    _blurSizeOld = BlurSize;
    ownMaterial->SetFloat(sizeProperty(), BlurSize);
}

}  // namespace tolvan
