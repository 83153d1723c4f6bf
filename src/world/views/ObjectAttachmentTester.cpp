/*
 * Spawns copies of a template and has ObjectAttachmentUtility fix them onto this component's own
 * object, in one burst at start or, in demo mode, one after another from a timed coroutine.
 */
#include "world/views/ObjectAttachmentTester.h"

#include "engine/scene/GameObject.h"
#include "world/views/ObjectAttachmentUtility.h"

namespace tolvan {

void ObjectAttachmentTester::Start() {
    if (DemoMode) {
        StartCoroutine(RunDemo(this));
        return;
    }
    for (int i = 0; i < ObjectsToSpawn; ++i) SpawnAttached();
}

void ObjectAttachmentTester::SpawnAttached() {
    if (ObjectToSpawn.empty()) return;
    engine::GameObject* copy = ObjectToSpawn.Instantiate();
    if (copy == nullptr) return;
    ObjectAttachmentUtility::AttachObjectToObject(copy, gameObject(), attachParams);
    spawnedObject = copy;
}

engine::Routine ObjectAttachmentTester::RunDemo(ObjectAttachmentTester* self) {
    co_await engine::WaitForSeconds{DemoSeconds};
    for (int round = 0; round < DemoRounds; ++round) {
        // The last copy is looked up through its handle, since something else may have destroyed
        // it during the wait.
        if (engine::GameObject* previous = self->spawnedObject.Get()) engine::Object::Destroy(previous);
        self->SpawnAttached();
        co_await engine::WaitForSeconds{DemoSeconds};
    }
}

}  // namespace tolvan
