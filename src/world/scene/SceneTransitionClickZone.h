#pragma once

// A ground zone that changes the scene when the own farmer reaches it after a tap on it.

#include <cstdint>

#include "engine/scene/Component.h"
#include "render/IInteractiveGround.h"

namespace tolvan {

enum class SceneTransitionTarget : int32_t { Farm = 0, HomeInterior1 = 1 };

class SceneTransitionClickZone : public engine::Component, public IInteractiveGround {
public:
    static void RegisterType();

    // Nothing while the interaction lock refuses the zone. The house's zone travels to the
    // house; the farm's zone, on a farm view only, to the own farm from a farm or the own
    // house, else to the farm of the house's owner.
    void OnReached() override;

    SceneTransitionTarget transitionTarget = SceneTransitionTarget::Farm;
};

}  // namespace tolvan
