/*
 * Runs one bake for a component that offers an unbaked root, and swaps the new result in for the
 * last one. Every check comes before the bakery call, and the old result goes only once a new one
 * exists, so a bake that stops early leaves the component as it was.
 */
#include "render/mesh/BakeFromComponentHelper.h"

#include <vector>

#include "engine/app/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "render/mesh/IBakingComponent.h"
#include "render/mesh/TolvanMeshBakery.h"

namespace tolvan {

void BakeFromComponentHelper::BakeFromComponent(IBakingComponent& bakingComponent,
                                                bool addCombineInfoTextToResultObjects,
                                                TolvanMeshBakeryOptions& options) {
    engine::GameObject* unbaked = bakingComponent.UnbakedObjectsRoot();
    if (unbaked == nullptr) {
        ShowWarning("Can't bake. No gameObject assigned to UnbakedObjectsRoot");
        return;
    }
    // IBakingComponent is no engine::Component itself, so this casts across to the other base of
    // the same object; the transform and name used below come from there.
    auto* component = dynamic_cast<engine::Component*>(&bakingComponent);
    if (component == nullptr) {
        engine::Debug::LogError("BakeFromComponent: the baking component is not on a scene object");
        return;
    }
    engine::GameObject* previous = bakingComponent.BakedResult();
    // Copied before the old object is destroyed, so a second bake keeps a renamed result's name;
    // the first gets "BakedResult".
    const std::string resultName = previous != nullptr ? previous->name() : std::string("BakedResult");
    const std::vector<engine::Renderer*> renderers = unbaked->GetComponentsInChildren<engine::Renderer>(false);
    engine::GameObject* result = TolvanMeshBakery::BakeAndGroupUnderCommonParent(
        renderers, component->transform(), addCombineInfoTextToResultObjects, true, resultName, false,
        component->gameObject()->name(), options);
    if (result == nullptr) return;
    if (previous != nullptr) engine::Object::DestroyImmediate(previous);
    bakingComponent.SetBakedResult(result);
}

// A plain line: the authoring tools show it to the designer, it is no failure of the game.
void BakeFromComponentHelper::ShowWarning(const std::string& warningText) { engine::Debug::Log(warningText); }

}  // namespace tolvan
