/*
 * Polls the particle system in each Update and destroys the whole object, not just this component,
 * once the system is no longer alive.
 */
#include "render/world/AutoDestroyAfterParticle.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void AutoDestroyAfterParticle::RegisterType() {
    engine::TypeRegistry::Register<AutoDestroyAfterParticle>("Tolvan.AutoDestroyAfterParticle")
        .Base<engine::Component>()
        .Field("ParticleSystem", &AutoDestroyAfterParticle::ParticleSystem);
}

void AutoDestroyAfterParticle::Update() {
    const engine::ParticleSystem* particles = ParticleSystem.Get();
    // Without a particle system the object is never destroyed from here.
    if (particles != nullptr && !particles->IsAlive()) engine::Object::Destroy(gameObject());
}

}  // namespace tolvan
