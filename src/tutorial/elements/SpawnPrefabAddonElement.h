#pragma once

// A tutorial step that places a scene object made from a template for as long as the
// tutorial runs.

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class SpawnPrefabAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    engine::Template objectToSpawn;
    engine::Vector3 spawnPosition;
    // Euler angles in degrees.
    engine::Vector3 spawnRotation;

private:
    engine::Handle<engine::GameObject> spawnedObject;
};

}  // namespace tolvan
