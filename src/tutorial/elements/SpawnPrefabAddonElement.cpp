/*
 * Creates an object from a template when the step is activated and destroys it on deactivation.
 * The handle to the spawned object is the only state carried between the two, and it stays empty
 * if no template was set.
 */
#include "tutorial/elements/SpawnPrefabAddonElement.h"

#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

void SpawnPrefabAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = SpawnPrefabAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.SpawnPrefabAddonElement")
            .Base<TutorialAddonElement>()
            .FieldWith("objectToSpawn", [](E& e, const nlohmann::json& j,
                                           engine::ReadContext& c) { TemplateAsset::ReadField(e.objectToSpawn, j, c); })
            .Field("spawnPosition", &E::spawnPosition)
            .Field("spawnRotation", &E::spawnRotation);
        return true;
    }();
    (void)registered;
}

void SpawnPrefabAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    if (objectToSpawn.empty()) {
        engine::Debug::LogError("SpawnPrefabAddonElement: Object to spawn is null? Fixme!", this);
        return;
    }
    // Spawning happens at once, without waiting for the scene as the NPC steps do.
    spawnedObject = engine::Handle<engine::GameObject>(
        objectToSpawn.Instantiate(spawnPosition, engine::Quaternion::Euler(spawnRotation)));
}

// The handle itself tells whether there is something to remove, so IsActive is not asked. Clearing
// it makes a second call destroy nothing.
void SpawnPrefabAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (spawnedObject) engine::Object::Destroy(spawnedObject.Get());
    spawnedObject = {};
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
