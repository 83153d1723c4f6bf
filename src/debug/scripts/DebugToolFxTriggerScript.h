#pragma once

// Tries a tool-use clip on a farmer: the animator gets its own controller in which the
// clip replaces the farmer's tool-use clip, and the clip's animation event "ToolHit"
// restarts the object's particle effects.

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace tolvan {

class DebugToolFxTriggerScript : public engine::Component {
public:
    static void RegisterType();
    static constexpr const char* ToolUseClipName = "ph_use_tool_farmeranim";

    engine::AnimationClipRef toolUseClip;

    void Awake() override;

private:
    void ToolHit();
};

}  // namespace tolvan
