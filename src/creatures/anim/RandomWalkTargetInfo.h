#pragma once

// Where an animal's random walks may lead: a ring around a base position, and whether the
// walk may end on an area that repels animals.

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tolvan {

class RandomWalkTargetInfo : public engine::Component {
public:
    float MinDistance = 0.5f;
    float MaxDistance = 3.5f;
    bool DontStopOnAnimalRepellentAreas = true;
    engine::Vector3 BasePosition{};

    // A base left at the origin means "around where I stand".
    void Start() override;
    // "<component>, BasePosition: …, MinDistance: …, MaxDistance: …".
    std::string ToString() const;
};

}  // namespace tolvan
