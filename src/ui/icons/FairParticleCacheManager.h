#pragma once

// The budget of UI particles for the whole client. Effects file spawn requests during the
// frame; each frame the budget serves them up to its cap, the effects with the fewest live
// particles first when the cap would be exceeded, and forgets the rest, so one busy effect
// cannot starve the others.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "ui/icons/FairParticleCache.h"

namespace tolvan {

class FairParticleCacheManager : public engine::Component {
public:
    int maximumGlobalParticleCount = 100;
    engine::Template cachePrefab;

    static void RegisterType();

    void Update() override;

    FairParticleCache* GetCache(const engine::Template& particlePrefab);
    void Reset() { usedParticleCount = 0; }
    int UsedParticleCount() const { return usedParticleCount; }
    std::size_t PendingRequests() const { return globalParticleSpawnList->size(); }

private:
    std::vector<engine::Handle<FairParticleCache>> cacheList;
    std::shared_ptr<std::vector<FairParticleCacheSpawnStruct>> globalParticleSpawnList =
        std::make_shared<std::vector<FairParticleCacheSpawnStruct>>();
    int usedParticleCount = 0;
};

}  // namespace tolvan
