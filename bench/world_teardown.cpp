// Leaving a large farm: destroying every object of a scene and of the whole world, at 10,000
// and at 100,000 objects or trees of objects (goal: 100,000 in <= 50 ms; the cost grows with
// the count, not its square).

#include <memory>

#include <benchmark/benchmark.h>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Player.h"

namespace {

using namespace tolvan::engine;

class Marker : public Component {
public:
    int hits = 0;
    void OnDestroy() override { ++hits; }
};

void Fill(int count) {
    for (int i = 0; i < count; ++i) GameObject::Create("Crop")->AddComponent<Marker>();
}

// The whole world goes, as when the client ends.
void BM_DestroyEverything(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto player = std::make_unique<Player>();
        Fill(count);
        player->RunFrames(1);
        state.ResumeTiming();
        player.reset();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DestroyEverything)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A farm's objects are small trees: a view with a model and its shadow under it, each drawn
// with the farm's shared material, and names longer than a string holds in place. The same
// count of lone objects (BM_DestroyEverything) is the baseline: the cost per tree against it
// is what the trees' own parts add.
void FillTrees(int count, const std::shared_ptr<Material>& material) {
    for (int i = 0; i < count; ++i) {
        GameObject* view = GameObject::Create("SpawnableObject_HarvestableTree");
        view->AddComponent<Marker>();
        for (const char* part : {"TreeModel_Variant_A_LOD0", "TreeModel_Variant_A_Shadow"}) {
            GameObject* child = GameObject::Create(part, view->transform());
            child->AddComponent<MeshFilter>();
            child->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        }
    }
}

void BM_DestroyTrees(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto material = std::make_shared<Material>();
    for (auto _ : state) {
        state.PauseTiming();
        auto player = std::make_unique<Player>();
        FillTrees(count, material);
        player->RunFrames(1);
        state.ResumeTiming();
        player.reset();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DestroyTrees)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// One scene goes, as when the farmer travels.
void BM_UnloadScene(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Player player;
    // The scene the farmer goes to: the last loaded scene is never unloaded.
    SceneManager::CreateScene("Town");
    for (auto _ : state) {
        state.PauseTiming();
        Scene farm = SceneManager::CreateScene("Farm");
        SceneManager::SetActiveScene(farm);
        Fill(count);
        player.RunFrames(1);
        state.ResumeTiming();
        SceneManager::UnloadSceneAsync(farm);
        player.RunFrames(1);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UnloadScene)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
