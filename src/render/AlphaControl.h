#pragma once

// Fades a whole object: scripts and tweens set AlphaScripted (0..1). While the object is not
// fully opaque its renderers draw with the semi-transparent shader and their own materials
// carry the effective alpha; once opaque again they get back the shared materials they had,
// so the object draws exactly as before. Collects the renderers of its object and active
// children once, when it wakes.

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

namespace engine {
class Material;
class Shader;
}  // namespace engine

class AlphaControl : public engine::Component {
public:
    static void RegisterType();

    static constexpr std::string_view DefaultShaderName = "Tolvan/Vertex Color Diffuse Alpha";
    static constexpr std::string_view semiTransparentKeyword = "TV_SEMITRANSPARENT";
    static constexpr std::string_view _opacityString = "_Opacity";
    static constexpr std::string_view _colorString = "_Color";
    static constexpr std::string_view _tintColorString = "_TintColor";

    // The default shader when none is set by the time the component wakes.
    std::shared_ptr<engine::Shader> CustomShader;
    bool ApplyCustomShader = true;
    float AlphaScripted = 1.0f;
    int MaxAlpha = 255;

    // The effective opacity, 0..1.
    float Alpha() const { return alpha * AlphaScripted * static_cast<float>(MaxAlpha) / 255.0f; }
    void UpdateAlpha();
    void SwapShaders(bool isOpaque);
    bool IsOpaque() const { return wasOpaque; }

    void Awake() override;
    void LateUpdate() override { UpdateAlpha(); }

private:
    std::vector<engine::Handle<engine::Renderer>> renderers;
    float alpha = 1.0f;
    bool wasOpaque = true;
    // The shared materials before the first switch to transparency, kept for the
    // component's life.
    std::map<const engine::Renderer*, std::vector<std::shared_ptr<engine::Material>>> materialBackup;
};

}  // namespace tolvan
