/*
 * Waits for the SceneSynced event, turns the scene's creation time into a seed and lets Execute
 * draw the survivors. The subscription made in Awake is held in sceneSynced until OnDestroy resets
 * it. Equal results need equal seeds, the same child order and the same sequence of draws.
 */
#include "render/world/KeepRandomChild.h"

#include <algorithm>
#include <vector>

#include "core/Game.h"
#include "engine/math/Rng.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/views/SceneView.h"

namespace tolvan {

void KeepRandomChild::RegisterType() {
    engine::TypeRegistry::Register<KeepRandomChild>("Tolvan.KeepRandomChild")
        .Base<engine::Component>()
        .Field("DummyCommentField", &KeepRandomChild::DummyCommentField)
        .Field("DummyCommentField2", &KeepRandomChild::DummyCommentField2)
        .Field("keepAmountOfChildren", &KeepRandomChild::keepAmountOfChildren);
}

void KeepRandomChild::Awake() {
    sceneSynced = EventSubscription::Listen<TolvanEvent::SceneSynced>(Game::EventBus(), this,
                                                                     &KeepRandomChild::OnSceneSynced);
}

void KeepRandomChild::OnSceneSynced(const engine::Handle<SceneView>& payload) {
    const SceneView* scene = payload.Get();
    if (scene == nullptr) return;
    // Keeps the low 32 bits: a creation time of 4294967301 gives seed 5.
    Execute(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(scene->CreationTime) & 0xFFFFFFFFu)));
}

void KeepRandomChild::Execute(int32_t seed) {
    engine::Rng random(seed);
    std::vector<engine::GameObject*> doomed;
    for (std::size_t i = 0; i < gameObject()->ChildObjectCount(); ++i) doomed.push_back(gameObject()->ChildObject(i));
    // Keeping 7 of 5 children keeps all 5, and a negative amount keeps none.
    const int kept = std::clamp(keepAmountOfChildren, 0, static_cast<int>(doomed.size()));
    for (int i = 0; i < kept; ++i) {
        // Each draw takes a survivor off the doomed list, so none is picked twice: keeping 2 of 5
        // draws from 5, then from 4, and destroys 3. The upper end must stay exclusive, or erase
        // would run past the list.
        const int32_t pick = random.Range(0, static_cast<int32_t>(doomed.size()));
        doomed.erase(doomed.begin() + pick);
    }
    for (engine::GameObject* child : doomed) engine::Object::Destroy(child);
}

}  // namespace tolvan
