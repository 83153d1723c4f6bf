/*
 * Keeps at most one remembered controller behind a shared handle, which Instance fills on demand
 * and DestroyInstance empties.
 */
#include "render/LevelMoodController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tolvan {

namespace {
engine::Handle<LevelMoodController>& Current() {
    static engine::Handle<LevelMoodController> current;
    return current;
}
}  // namespace

LevelMoodController* LevelMoodController::Instance() {
    // Creation happens only when the handle yields nothing, so repeated calls return the same
    // controller.
    if (LevelMoodController* existing = Current().Get()) return existing;
    auto* created = engine::GameObject::Create("LevelMoodController")->AddComponent<LevelMoodController>();
    Current() = created;
    return created;
}

bool LevelMoodController::Exists() { return static_cast<bool>(Current()); }

void LevelMoodController::DestroyInstance() {
    // The whole game object goes, not just this component.
    if (LevelMoodController* existing = Current().Get()) engine::Object::DestroyImmediate(existing->gameObject());
    Current().Reset();
}

}  // namespace tolvan
