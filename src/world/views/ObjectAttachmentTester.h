#pragma once

// Tries the object attachment on the object it sits on: at start, either a number of copies
// attached at once, or (demo mode) one copy re-attached every half second.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "world/views/ObjAttachParams.h"

namespace tolvan {

class ObjectAttachmentTester : public engine::Component {
public:
    static constexpr int DemoRounds = 1000;
    static constexpr float DemoSeconds = 0.5f;

    void Start() override;

    int ObjectsToSpawn = 100;
    engine::Template ObjectToSpawn;
    bool DemoMode = false;
    ObjAttachParams attachParams;
    engine::Handle<engine::GameObject> spawnedObject;

private:
    void SpawnAttached();
    static engine::Routine RunDemo(ObjectAttachmentTester* self);
};

}  // namespace tolvan
