#pragma once

// A tutorial step that places the farmer (with its companion) or an NPC at a point. Meant
// for the loading phase: a tutorial made once the level already runs skips it, unless the
// step says otherwise.

#include <cstdint>

#include "engine/math/Math.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class TeleportPlayerAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;

    // The companion lands this far beside the farmer.
    static constexpr float CompanionOffset = 0.7f;

    engine::Vector3 targetPosition;
    // Degrees about the vertical axis; below 0 keeps the rotation.
    float targetRotation = -1.0f;
    bool stillExecuteAfterSceneSync = false;
    // Below 0: the own farmer.
    int32_t npcDescId = -1;

private:
    void Teleport();
};

}  // namespace tolvan
