#pragma once

// A footprint that goes away timeBeforeDestruction seconds after it appeared.

#include "engine/scene/Component.h"

namespace tolvan {

class FootstepDestroy : public engine::Component {
public:
    float timeBeforeDestruction = 0.0f;

    static void RegisterType();

    void Start() override;
};

}  // namespace tolvan
