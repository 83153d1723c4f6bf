#pragma once

// Drops a footprint under a foot on each step of a walk cycle: the walk's animation events
// call SpawnFootStep with "left" or "right". The print sits `offset` units out to that side
// along the world x axis and takes the reference transform's rotation.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

namespace tolvan {

class FootstepSpawner : public engine::Component {
public:
    engine::Template Footstep;
    engine::Handle<engine::Transform> left;
    engine::Handle<engine::Transform> right;
    float offset = 0.0f;
    engine::Handle<engine::Transform> referenceTransform;

    static void RegisterType();

    void SpawnFootStep(std::string a);
};

}  // namespace tolvan
