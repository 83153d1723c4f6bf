#pragma once

// The small panel over a boat that tells how long the boat travels at the player's level.

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class TolvanText;

class CargoTimeTooltip : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<TolvanText> timeText;
    bool isOpen = false;

    // Registers "Tolvan.CargoTimeTooltip" (once).
    static void RegisterType();

    // `returnTime` is the travel time in ms.
    void Setup(const engine::Vector3& position, int64_t returnTime);
    void Close();
};

}  // namespace tolvan
