#pragma once

// Fades a whole object: scripts and tweens set AlphaScripted (0..1), and while the object is
// not fully opaque its renderers' own materials carry the effective alpha. Collects the
// renderers of its object and active children once, when it wakes.

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class AlphaControl : public engine::Component {
public:
    static void RegisterType();

    float AlphaScripted = 1.0f;
    int MaxAlpha = 255;

    // The effective opacity, 0..1.
    float Alpha() const { return alpha * AlphaScripted * static_cast<float>(MaxAlpha) / 255.0f; }
    void UpdateAlpha();

    void Awake() override;
    void LateUpdate() override { UpdateAlpha(); }

private:
    std::vector<engine::Handle<engine::Renderer>> renderers;
    float alpha = 1.0f;
    bool wasOpaque = true;
};

}  // namespace tolvan
