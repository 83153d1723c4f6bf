#pragma once

// An emitter of UI particles at a point: at a fixed interval it asks the particle budget
// for a particle, updates its live ones and gives the dead back to their pool. With an idle
// time set it removes itself once it has had no live particle for that long.

#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

namespace tolvan {

class FairParticleCache;
class ParticleUi;

class UiParticleEffect : public engine::Component {
public:
    engine::Template particlePrefab;
    engine::Handle<engine::Transform> activeTransform;
    float autoDestroyIdleTime = 0.0f;
    float particleSpawnInterval = 0.1f;

    bool IsSpawningNewParticles = true;
    // Empty: the effect's own position.
    engine::Handle<engine::Transform> SpawnTransform;

    static void RegisterType();

    void Update() override;

    void Spawn(engine::Vector3 position);
    void HandleGetParticleFromCache(ParticleUi& particle, engine::Vector3 position);

    int LiveParticles() const { return static_cast<int>(activeParticles.size()); }

private:
    engine::Transform* ActiveParent();

    engine::Handle<FairParticleCache> particleCache;
    std::vector<engine::Handle<ParticleUi>> activeParticles;
    std::vector<engine::Handle<ParticleUi>> toBeRecycledList;
    float particleSpawnTimer = 0.0f;
    float idleTime = 0.0f;
};

}  // namespace tolvan
