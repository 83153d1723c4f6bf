#pragma once

// A tutorial step that puts a client-side NPC into the scene, with its AI stopped, for as
// long as the tutorial runs. The NPC lives under the object id reserved for client-side
// objects, so a second such step updates the same NPC instead of making another.

#include <cstdint>

#include "engine/math/Math.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class SpawnNpcAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    engine::Vector3 targetPosition;
    int32_t npcDescId = -1;
    float rotation = 135.0f;

private:
    void Spawn();
};

}  // namespace tolvan
