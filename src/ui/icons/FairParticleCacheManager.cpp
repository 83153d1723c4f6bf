/*
 * Makes one cache per particle template and rations new particles across all of them. GetCache
 * wires each cache to one shared request list and to the used-particle counter, which the caches
 * change through two callbacks. Update empties that list each frame and hands the requests that
 * fit under the cap back to their caches. GetCache has to run before a cache can file requests
 * into this list.
 */
#include "ui/icons/FairParticleCacheManager.h"

#include <algorithm>
#include <string>

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "services/audio/AudioEvent.h"

namespace tolvan {

void FairParticleCacheManager::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<FairParticleCacheManager>("Tolvan.FairParticleCacheManager")
            .Base<engine::Component>()
            .Field("maximumGlobalParticleCount", &FairParticleCacheManager::maximumGlobalParticleCount)
            .FieldWith("cachePrefab",
                       [](FairParticleCacheManager& self, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(self.cachePrefab, json, context);
                       });
        return true;
    }();
    (void)registered;
}

FairParticleCache* FairParticleCacheManager::GetCache(const engine::Template& particlePrefab) {
    // Handles to destroyed caches stay in the list and are skipped, so a template whose cache is
    // gone gets a new one.
    for (const engine::Handle<FairParticleCache>& cache : cacheList) {
        FairParticleCache* existing = cache.Get();
        if (existing != nullptr && existing->particlePrefab.tree() == particlePrefab.tree()) return existing;
    }
    engine::GameObject* made = cachePrefab.empty() ? engine::GameObject::Create("ParticleCache(Clone)", transform())
                                                   : cachePrefab.Instantiate(transform());
    if (made == nullptr) return nullptr;
    FairParticleCache* cache = made->GetComponent<FairParticleCache>();
    // A cache prefab without the component still works, as does the bare object made when no
    // prefab is set.
    if (cache == nullptr) cache = made->AddComponent<FairParticleCache>();
    std::string name = made->name();
    // Puts the template's name in place of the five letters of "Clone": for a template named Coin,
    // "ParticleCache(Clone)" becomes "ParticleCache(Coin)".
    if (const auto clone = name.find("Clone"); clone != std::string::npos)
        name.replace(clone, 5, particlePrefab.name());
    made->SetName(name);
    cache->particlePrefab = particlePrefab;
    cache->GlobalParticleSpawnList = globalParticleSpawnList;
    // The callbacks capture a handle, since a cache may still report a particle after the manager
    // is gone; the count is then left alone.
    const engine::Handle<FairParticleCacheManager> self(this);
    cache->OnParticleAdded = [self] {
        if (FairParticleCacheManager* manager = self.Get()) ++manager->usedParticleCount;
    };
    cache->OnParticleRemoved = [self] {
        if (FairParticleCacheManager* manager = self.Get()) --manager->usedParticleCount;
    };
    cacheList.emplace_back(cache);
    return cache;
}

void FairParticleCacheManager::Update() {
    std::vector<FairParticleCacheSpawnStruct>& requests = *globalParticleSpawnList;
    if (requests.empty()) return;
    int served = static_cast<int>(requests.size());
    // With a cap of 100, 95 particles in use and 10 requests, 105 exceeds the cap, so the list is
    // sorted and 5 are served. The stable sort keeps filing order among equal counts. If more
    // particles are in use than the cap allows, served turns negative and the loop below does
    // nothing.
    if (maximumGlobalParticleCount < served + usedParticleCount) {
        std::stable_sort(requests.begin(), requests.end(),
                         [](const auto& a, const auto& b) { return a.AlreadySpawnedCount < b.AlreadySpawnedCount; });
        served = std::min(maximumGlobalParticleCount - usedParticleCount, served);
    }
    // What a served request spawns may file new requests; they wait for the next frame.
    std::vector<FairParticleCacheSpawnStruct> frame = std::move(requests);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly. Requests beyond
    // the served count stay in the local list and vanish with it.
    requests.clear();
    for (int i = 0; i < served; ++i) {
        // A request whose cache has been destroyed is skipped, and its place is not passed on to
        // another request this frame.
        if (FairParticleCache* cache = frame[static_cast<std::size_t>(i)].ParticleCache.Get())
            cache->SpawnInteral(frame[static_cast<std::size_t>(i)]);
    }
}

}  // namespace tolvan
