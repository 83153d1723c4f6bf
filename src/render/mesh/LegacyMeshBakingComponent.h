#pragma once

// The older baking component: a pre-baked result beside a root of the unbaked originals,
// which the running game throws away when the object is created.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "render/mesh/IBakingComponent.h"

namespace tolvan {

class LegacyMeshBakingComponent : public engine::Component, public IBakingComponent {
public:
    static void RegisterType();

    engine::Handle<engine::GameObject> unbakedObjectsRoot;
    engine::Handle<engine::GameObject> bakedResult;
    bool autoDestroyUnbakedObjectsInGame = true;
    bool addCombineInfoTextToResultObjects = false;
    std::string lastSavingPath;

    engine::GameObject* UnbakedObjectsRoot() const override { return unbakedObjectsRoot.Get(); }
    void SetUnbakedObjectsRoot(engine::GameObject* root) override { unbakedObjectsRoot = root; }
    engine::GameObject* BakedResult() const override { return bakedResult.Get(); }
    void SetBakedResult(engine::GameObject* result) override { bakedResult = result; }

    // The authoring tools' bake.
    void Bake();
    // The authoring tools call it when a setting was edited: the root's name says whether
    // the game will destroy it.
    void OnValidate();

    void Awake() override;
};

}  // namespace tolvan
