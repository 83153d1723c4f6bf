#pragma once

// An effect that removes itself after a random delay between its two bounds, drawn once when
// it is made.

#include "engine/scene/Component.h"

namespace tolvan {

class AutoDestroy : public engine::Component {
public:
    float minDelaySeconds = 0.0f;
    float maxDelaySeconds = 0.0f;

    static void RegisterType();

    void Awake() override;
};

}  // namespace tolvan
