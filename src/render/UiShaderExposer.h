#pragma once

// Animates the highlight, desaturation and texture scrolling of one UI image through a copy
// of its material; the copy is drawn only while a value is set, and only changed values are
// sent to it.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

namespace engine {
class Image;
class Material;
}  // namespace engine

class UiShaderExposer : public engine::Component {
public:
    static void RegisterType();

    void Awake() override;
    void Update() override { ForceUpdate(); }

    engine::Image* Image();
    std::shared_ptr<engine::Material> GetMaterialCopy();
    void ForceUpdate();

    float Highlighting = 0.0f;
    float Desaturation = 0.0f;
    float UvAnimSpeedX = 0.0f;
    float UvAnimSpeedY = 0.0f;
    bool materialInstantiated = false;

private:
    float lastHighlighting = -3.0f;
    float lastDesaturation = -3.0f;
    float lastUvAnimSpeedX = -1.0f;
    float lastUvAnimSpeedY = -1.0f;
    int highlightingId = 0, desaturationId = 0, uvAnimSpeedXId = 0, uvAnimSpeedYId = 0;
    std::shared_ptr<engine::Material> material;
    engine::Handle<engine::Image> image;
};

}  // namespace tolvan
