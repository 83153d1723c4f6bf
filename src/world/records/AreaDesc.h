#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Template.h"
#include "world/desc/SpawnableObjectDesc.h"

namespace tolvan {

// A circle on the ground that a quest minigame asks the player to bring objects into.
class AreaDesc : public SpawnableObjectDesc {
public:
    static void RegisterType();

    // Shown while the area's minigame runs; played on each progress step.
    engine::Template AreaFeedback;
    engine::Template AreaReactFeedback;
    int32_t sourceDescId = 0;

    std::string ViewType() const override { return "Tolvan.AreaView"; }
    bool IsNullModelValid() const override { return true; }
};

}  // namespace tolvan
