/*
 * Lends out particles and takes them back for reuse, in two steps. TrySpawn just adds a request to
 * the shared GlobalParticleSpawnList, with the count of active particles its caller passed;
 * SpawnInteral later carries out a request handed to it. Use and Recycled run as the cache's
 * callbacks and report through OnParticleAdded and OnParticleRemoved, so that each particle handed
 * out is matched by one removal.
 */
#include "ui/icons/FairParticleCache.h"

#include <utility>

#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/icons/ParticleUi.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void FairParticleCache::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<FairParticleCache>("Tolvan.FairParticleCache")
            .Base<engine::Component>()
            .Field("cacheTransform", &FairParticleCache::cacheTransform);
        return true;
    }();
    (void)registered;
}

void FairParticleCache::Awake() {
    // The cache gets four functions: make a particle, test that it still exists, prepare it for
    // use and put it away. The first and third read currentCreateTransform when they run, not now.
    particleCache = std::make_unique<Cache<engine::Handle<ParticleUi>>>(
        [this] {
            engine::GameObject* made = particlePrefab.Instantiate(currentCreateTransform.Get());
            return engine::Handle<ParticleUi>(made != nullptr ? made->GetComponent<ParticleUi>() : nullptr);
        },
        [](const engine::Handle<ParticleUi>& particle) { return particle.Get() != nullptr; },
        [this](engine::Handle<ParticleUi>& particle) {
            if (ParticleUi* used = particle.Get()) Use(*used);
        },
        [this](engine::Handle<ParticleUi>& particle) {
            if (ParticleUi* recycled = particle.Get()) Recycled(*recycled);
        });
}

// Without a cacheTransform, idle particles wait under the cache's own object.
engine::Transform* FairParticleCache::IdleParent() {
    engine::Transform* idle = cacheTransform.Get();
    return idle != nullptr ? idle : transform();
}

// The particle may come from the idle parent or from an earlier effect's place, so it is set up
// again and moved under the current parent before it is activated.
void FairParticleCache::Use(ParticleUi& particle) {
    particle.Setup();
    particle.transform()->SetParent(currentCreateTransform.Get(), false);
    particle.gameObject()->SetActive(true);
    if (OnParticleAdded) OnParticleAdded();
    // A particle destroyed with its effect is never given back; it must still leave the count.
    particle.OnLostWhileHandedOut = OnParticleRemoved;
}

// The loss hook is cleared first: a particle destroyed while idle has already left the count and
// must not leave it a second time.
void FairParticleCache::Recycled(ParticleUi& particle) {
    particle.OnLostWhileHandedOut = {};
    particle.gameObject()->SetActive(false);
    particle.transform()->SetParent(IdleParent(), false);
    if (OnParticleRemoved) OnParticleRemoved();
}

void FairParticleCache::TrySpawn(engine::Transform* parent, int currentActiveParticleCount, engine::Vector3 position,
                                 GetParticleCallback getParticleCallback) {
    // With no list to collect requests, the spawn is dropped and the callback is not called.
    if (!GlobalParticleSpawnList) return;
    GlobalParticleSpawnList->push_back(FairParticleCacheSpawnStruct{
        engine::Handle<FairParticleCache>(this), currentActiveParticleCount, engine::Handle<engine::Transform>(parent),
        position, std::move(getParticleCallback)});
}

void FairParticleCache::SpawnInteral(const FairParticleCacheSpawnStruct& spawnData) {
    if (!particleCache) return;
    // Must be set before Get, whose callbacks create the particle under this transform or move it
    // there.
    currentCreateTransform = spawnData.Parent;
    engine::Handle<ParticleUi> particle = particleCache->Get();
    ParticleUi* got = particle.Get();
    // The requester's callback runs after Use, so what it sets on the particle is not overwritten
    // by Setup. It is skipped when no particle could be made.
    if (got != nullptr && spawnData.GetParticleCallback) spawnData.GetParticleCallback(*got, spawnData.Position);
}

void FairParticleCache::Recycle(ParticleUi& particle) { particleCache->Recycle(engine::Handle<ParticleUi>(&particle)); }

}  // namespace tolvan
