#pragma once

// A tutorial step that decides where the companion appears while the tutorial runs.

#include "engine/math/Math.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class OverrideCompanionSpawnPositionAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    engine::Vector3 spawnPosition;
};

}  // namespace tolvan
