#pragma once

// Buttons of the scene editor's inspector for a creature or an NPC under test: stop its AI,
// start it again, or play a clip through the NPC's own clip path. No code calls them.

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace tolvan {

class StartStopAiTester : public engine::Component {
public:
    static void RegisterType();

    engine::AnimationClipRef GeneralPurposeClip;

    // Stops the creature AI with its idle clip and without its navigation agent.
    void StopAi();
    void StartAi();
    void PlayGeneralPurposeClip();
};

}  // namespace tolvan
