#pragma once

// A tutorial step that turns an NPC, stops its own behaviour and plays one clip on it,
// optionally at a harvestable that then shows the tool's effects. The behaviour stays
// stopped until the tutorial ends.

#include <cstdint>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Handle.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class CreatureBehaviour;

class PlayNpcAnimationAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    int32_t npcDescId = -1;
    engine::AnimationClipRef clip;
    float rotation = 135.0f;
    int32_t harvestableDescId = -1;

private:
    engine::Handle<CreatureBehaviour> creatureBehaviour;
};

}  // namespace tolvan
