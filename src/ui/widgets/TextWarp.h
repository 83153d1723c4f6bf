#pragma once

// Bends the letters of a text along a curve over the text's width: each letter rides the
// curve's height at its middle and turns with the curve's slope there.

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

namespace tolvan {

class TextWarp : public engine::Component {
public:
    engine::AnimationCurve VertexCurve{{{0.0f, 0.0f}, {0.25f, 2.0f}, {0.5f, 0.0f}, {0.75f, 2.0f}, {1.0f, 0.0f}}};
    float CurveScale = 1.0f;
    bool LiveUpdate = false;

    // Registers "Tolvan.TextWarp" (once).
    static void RegisterType();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void ModifyVertices();

private:
    engine::Handle<engine::Text> textComponent;
    float old_CurveScale = 0.0f;
    engine::AnimationCurve old_curve;
    float timeNextUpdate = 0.0f;
    bool layoutDirty = false;
    int textChangedListener_ = -1;
    int layoutListener_ = -1;
};

}  // namespace tolvan
