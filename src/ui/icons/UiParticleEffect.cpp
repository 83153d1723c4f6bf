/*
 * Asks a cache for particles on a timer, advances the live ones and returns the finished ones.
 * Update drives it in a fixed order: spawning, then the particles, then the idle clock. Spawn only
 * makes a request; the cache answers through a callback that adds the particle to activeParticles,
 * the list that the live count, the recycling and the idle check all read.
 */
#include "ui/icons/UiParticleEffect.h"

#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "services/audio/AudioEvent.h"
#include "ui/icons/FairParticleCacheManager.h"
#include "ui/icons/ParticleUi.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void UiParticleEffect::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<UiParticleEffect>("Tolvan.UiParticleEffect")
            .Base<engine::Component>()
            .FieldWith("particlePrefab",
                       [](UiParticleEffect& self, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(self.particlePrefab, json, context);
                       })
            .Field("activeTransform", &UiParticleEffect::activeTransform)
            .Field("autoDestroyIdleTime", &UiParticleEffect::autoDestroyIdleTime)
            .Field("particleSpawnInterval", &UiParticleEffect::particleSpawnInterval);
        return true;
    }();
    (void)registered;
}

engine::Transform* UiParticleEffect::ActiveParent() {
    engine::Transform* parent = activeTransform.Get();
    return parent != nullptr ? parent : transform();
}

void UiParticleEffect::Spawn(engine::Vector3 position) {
    // The cache is looked up on the first spawn and again whenever the handle has become empty. If
    // the UI or its cache manager is absent, this request is simply dropped.
    if (!particleCache) {
        UiManager* ui = Game::UI().Get();
        FairParticleCacheManager* manager = ui != nullptr ? ui->ParticleCacheManager() : nullptr;
        if (manager == nullptr) return;
        particleCache = manager->GetCache(particlePrefab);
    }
    FairParticleCache* cache = particleCache.Get();
    if (cache == nullptr) return;
    // The callback holds a handle instead of a bare pointer, so an answer that comes after the
    // effect is gone does nothing.
    const engine::Handle<UiParticleEffect> self(this);
    cache->TrySpawn(ActiveParent(), LiveParticles(), position, [self](ParticleUi& particle, engine::Vector3 at) {
        if (UiParticleEffect* effect = self.Get()) effect->HandleGetParticleFromCache(particle, at);
    });
}

void UiParticleEffect::HandleGetParticleFromCache(ParticleUi& particle, engine::Vector3 position) {
    activeParticles.emplace_back(&particle);
    particle.transform()->SetPosition(position);
}

void UiParticleEffect::Update() {
    const float step = engine::Time::deltaTime();
    // An interval of zero or less turns timed spawning off; the loop below would never end with
    // it, as the subtraction would not lower the timer.
    if (IsSpawningNewParticles && particleSpawnInterval > 0.0f) {
        particleSpawnTimer += step;
        // A long frame catches up: with an interval of 0.1 and a step of 0.35, an empty timer
        // yields three spawns and carries about 0.05 over.
        while (particleSpawnTimer >= particleSpawnInterval) {
            particleSpawnTimer -= particleSpawnInterval;
            engine::Transform* at = SpawnTransform.Get();
            Spawn(at != nullptr ? at->position() : transform()->position());
        }
    }
    toBeRecycledList.clear();
    // Finished particles are first collected in a second list, because erasing from
    // activeParticles inside this loop would invalidate its iterators.
    for (const engine::Handle<ParticleUi>& handle : activeParticles) {
        ParticleUi* particle = handle.Get();
        if (particle == nullptr || !particle->UpdateInternal()) toBeRecycledList.push_back(handle);
    }
    for (const engine::Handle<ParticleUi>& handle : toBeRecycledList) {
        std::erase(activeParticles, handle);
        ParticleUi* particle = handle.Get();
        // Only a particle that still exists can go back to the cache.
        if (particle != nullptr && particleCache) particleCache->Recycle(*particle);
    }
    // Zero or less means the effect never removes itself. The clock also runs before the first
    // particle arrives, and a single live particle sets it back to zero, so the idle time must
    // pass without a break.
    if (autoDestroyIdleTime > 0.0f) {
        if (activeParticles.empty()) {
            idleTime += step;
            if (idleTime >= autoDestroyIdleTime) engine::Object::Destroy(gameObject());
        } else {
            idleTime = 0.0f;
        }
    }
}

}  // namespace tolvan
