#pragma once

// A tutorial step that waits until the player is in a scene group, optionally on the own
// farm. The scene is looked at once, when it is ready: a tutorial made in another scene
// group waits until it is made anew in the right one.

#include <cstdint>

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class WaitForSceneGroupAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    bool IsFinished() const override { return isFinished; }
    void OnElementActivated(TutorialAddon& parent) override;

    int32_t sceneGroupDescId = -1;
    bool checkOwnerId = false;

private:
    bool isFinished = false;
};

}  // namespace tolvan
