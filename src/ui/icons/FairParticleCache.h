/*
 * Declares the record that describes one wanted particle and the component that pools particles of
 * one template. FairParticleCacheManager gives every cache it makes the same request list and
 * later passes each served record back to SpawnInteral on the cache it names.
 */
#pragma once

// The pool of one particle template. Spawning only files a request with the particle budget;
// the budget decides each frame which requests get a particle.

#include <functional>
#include <memory>
#include <vector>

#include "core/collections/Cache.h"
#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

namespace tolvan {

class FairParticleCache;
class ParticleUi;

using GetParticleCallback = std::function<void(ParticleUi&, engine::Vector3)>;

// Holds handles instead of raw pointers because a request waits in the list until the manager's
// Update; the cache is looked up again at that point. AlreadySpawnedCount is the sort key: lower
// values go first when the budget is short.
struct FairParticleCacheSpawnStruct {
    engine::Handle<FairParticleCache> ParticleCache;
    int AlreadySpawnedCount = 0;
    engine::Handle<engine::Transform> Parent;
    engine::Vector3 Position{};
    ::tolvan::GetParticleCallback GetParticleCallback;
};

class FairParticleCache : public engine::Component {
public:
    engine::Template particlePrefab;
    // Shared with the manager and the other caches, so the list lives as long as one of them holds
    // it.
    std::shared_ptr<std::vector<FairParticleCacheSpawnStruct>> GlobalParticleSpawnList;
    std::function<void()> OnParticleAdded;
    std::function<void()> OnParticleRemoved;
    engine::Handle<engine::Transform> cacheTransform;

    static void RegisterType();

    void Awake() override;

    void TrySpawn(engine::Transform* parent, int currentActiveParticleCount, engine::Vector3 position,
                  GetParticleCallback getParticleCallback);
    void SpawnInteral(const FairParticleCacheSpawnStruct& spawnData);
    void Recycle(ParticleUi& particle);
    engine::Transform* GetCreateTransform() const { return currentCreateTransform.Get(); }

private:
    engine::Transform* IdleParent();
    void Use(ParticleUi& particle);
    void Recycled(ParticleUi& particle);

    std::unique_ptr<Cache<engine::Handle<ParticleUi>>> particleCache;
    engine::Handle<engine::Transform> currentCreateTransform;
};

}  // namespace tolvan
