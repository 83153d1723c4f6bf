#pragma once

// The rope of a balloon: a thin line from the balloon to the object it is tied to.

#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class balloonRopeEffectController : public engine::Component {
public:
    static constexpr float RopeWidth = 0.01f;

    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::LineRenderer> lineRenderer;
};

}  // namespace tolvan
