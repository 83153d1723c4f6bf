/*
 * Destroys the unbaked originals on Awake, and in the authoring tools bakes them and keeps a mark
 * in the root's name that tells of it. Baking itself is left to BakeFromComponentHelper, which
 * reaches the fields through the IBakingComponent accessors.
 */
#include "render/mesh/LegacyMeshBakingComponent.h"

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/mesh/BakeFromComponentHelper.h"
#include "render/mesh/TolvanMeshBakeryOptions.h"

namespace tolvan {

namespace {

constexpr std::string_view AutoDestroyedMark = " (Auto-Destroyed)";

// Searches from the start after each erase, so repeated marks all go: "Rocks (Auto-Destroyed)
// (Auto-Destroyed)" becomes "Rocks".
std::string WithoutMark(std::string name) {
    for (auto at = name.find(AutoDestroyedMark); at != std::string::npos; at = name.find(AutoDestroyedMark))
        name.erase(at, AutoDestroyedMark.size());
    return name;
}

}  // namespace

void LegacyMeshBakingComponent::RegisterType() {
    engine::TypeRegistry::Register<LegacyMeshBakingComponent>("Tolvan.LegacyMeshBakingComponent")
        .Base<engine::Component>()
        .Field("unbakedObjectsRoot", &LegacyMeshBakingComponent::unbakedObjectsRoot)
        .Field("bakedResult", &LegacyMeshBakingComponent::bakedResult)
        .Field("autoDestroyUnbakedObjectsInGame", &LegacyMeshBakingComponent::autoDestroyUnbakedObjectsInGame)
        .Field("addCombineInfoTextToResultObjects", &LegacyMeshBakingComponent::addCombineInfoTextToResultObjects)
        .Field("lastSavingPath", &LegacyMeshBakingComponent::lastSavingPath);
}

void LegacyMeshBakingComponent::Awake() {
    if (autoDestroyUnbakedObjectsInGame && unbakedObjectsRoot) engine::Object::Destroy(unbakedObjectsRoot.Get());
}

void LegacyMeshBakingComponent::Bake() {
    TolvanMeshBakeryOptions options;
    // The path travels both ways: the last one goes in as the starting value, and whatever the
    // options hold afterwards is kept for the next bake.
    options.SavePath = lastSavingPath;
    BakeFromComponentHelper::BakeFromComponent(*this, addCombineInfoTextToResultObjects, options);
    lastSavingPath = options.SavePath;
    engine::Debug::Log("Saved: " + lastSavingPath);
}

void LegacyMeshBakingComponent::OnValidate() {
    engine::GameObject* root = unbakedObjectsRoot.Get();
    if (root == nullptr) return;
    // Stripping before appending keeps repeated edits from stacking marks, and the name is set
    // only when it differs.
    std::string name = WithoutMark(root->name());
    if (autoDestroyUnbakedObjectsInGame) name += AutoDestroyedMark;
    if (name != root->name()) root->SetName(std::move(name));
}

}  // namespace tolvan
