#pragma once

// The mark that pops up over a spot when something bites.

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUiElement.h"

namespace tolvan {

class FishingExclamationMarkUi : public BaseUiElement {
public:
    static constexpr float HeightAboveSpot = 1.0f;

    // Registers "Tolvan.FishingExclamationMarkUi" (once).
    static void RegisterType();

    void UpdateScreenPosition(const engine::Vector3& worldPosition);

    engine::Handle<engine::GameObject> uiContainer;
    float BarOffsetFromGround = 0.0f;
};

}  // namespace tolvan
