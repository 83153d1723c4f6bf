#pragma once

// Keeps keepAmountOfChildren of its children, chosen at random, and destroys the rest once
// the scene has synced. The choice is seeded by the scene instance's creation time, so every
// client in the same scene instance keeps the same children.

#include <cstdint>
#include <string>

#include "core/events/EventSubscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class SceneView;

class KeepRandomChild : public engine::Component {
public:
    std::string DummyCommentField;
    std::string DummyCommentField2;
    int keepAmountOfChildren = 1;

    static void RegisterType();

    void OnSceneSynced(const engine::Handle<SceneView>& payload);
    void Execute(int32_t seed);

    void Awake() override;
    void OnDestroy() override { sceneSynced = {}; }

private:
    EventSubscription sceneSynced;
};

}  // namespace tolvan
