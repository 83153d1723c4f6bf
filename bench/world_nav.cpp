// The navigation-mesh helper's random-point search on a farm-sized surface (256 m square
// with 200 boxes cut out as holes) and the sampling of a timed walk across it.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/Game.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "world/navigation/ClientPathfinding.h"
#include "world/navigation/NavMeshHelper.h"

namespace {

using namespace tolvan;
using engine::Vector3;

// Half the side of the ground, which is centred on the origin and runs from -128 to 128 in x and
// z.
constexpr float Half = 128.0f;

// Size is the full extent, not half of it, and the transform only moves the box to its centre.
engine::NavMeshBuildSource Box(const Vector3& center, const Vector3& size, int area) {
    engine::NavMeshBuildSource source;
    source.shape = engine::NavMeshBuildSourceShape::Box;
    source.size = size;
    source.area = area;
    source.transform = engine::Matrix4x4::Translate(center);
    return source;
}

// The player is declared before the helper, so it is built first and destroyed last.
struct FarmSurface {
    engine::Player player;
    std::unique_ptr<NavMeshHelper> helper;

    FarmSurface() {
        // The ground's top lies at y = 0, and the holes' boxes reach from -1.1 to 0.1, cutting
        // through it. Their grid fills the square: 20 columns of 12.8 and 10 rows of 25.6 are both
        // 256, with the first centre at (-121.6, -115.2).
        std::vector<engine::NavMeshBuildSource> sources = {Box({0, -0.5f, 0}, {2 * Half, 1, 2 * Half}, -1)};
        // Not-walkable boxes leave holes, so the surface has a farm's many small triangles.
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 20; ++c)
                sources.push_back(Box({-Half + (c + 0.5f) * 12.8f, -0.5f, -Half + (r + 0.5f) * 25.6f}, {3, 1.2f, 3},
                                      static_cast<int>(engine::NavMeshArea::NotWalkable)));
        engine::GameObject* object = engine::GameObject::Create("Farm");
        // Kept inactive until the sources are set, so the surface does not become active without
        // them.
        object->SetActive(false);
        auto* surface = object->AddComponent<engine::NavMeshSurface>();
        surface->collectObjects = engine::CollectObjects::Children;
        surface->SetSources(sources);
        object->SetActive(true);
        Game::IsSceneLoaded().Set();
        // Made last, when the surface is active and the scene is marked as loaded, so it starts
        // from a finished farm.
        helper = std::make_unique<NavMeshHelper>();
    }
};

// Built on the first call and shared by both benchmarks, which fetch it before their timed loops.
FarmSurface& TheFarm() {
    static FarmSurface farm;
    return farm;
}

void BM_FindRandomPoints(benchmark::State& state) {
    FarmSurface& farm = TheFarm();
    const int amount = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto points =
            farm.helper->FindRandomPoints(amount, {3, 0, 3}, 5.0f, 20.0f, engine::NavMesh::AllAreas, std::nullopt, {});
        benchmark::DoNotOptimize(points.data());
    }
    // Three indices make one triangle; read after the loop, so it adds nothing to the time.
    state.counters["triangles"] = static_cast<double>((*farm.helper->CurrentTriangulations)[0].indices.size() / 3);
}
BENCHMARK(BM_FindRandomPoints)->Arg(1)->Arg(10);

void BM_TimedPathSample(benchmark::State& state) {
    FarmSurface& farm = TheFarm();
    engine::NavMeshPath path;
    // The call takes no surface, so the farm must have been built by TheFarm above. The ends lie 2
    // m inside opposite corners.
    NavMeshHelper::GetPath(path, {-Half + 2, 0, -Half + 2}, {Half - 2, 0, Half - 2}, engine::NavMesh::AllAreas);
    auto walk = ClientPathfinding::Create(path, 3.5f, 0.0f);
    if (!walk) {
        state.SkipWithError("no path across the farm");
        return;
    }
    const std::int64_t start = walk->CornerTimes().front();
    const std::int64_t span = walk->ArrivalTime() - start;
    std::int64_t step = 0;
    for (auto _ : state) {
        // Jumps about the walk instead of moving forward. With a span of 10000 the offsets begin
        // 0, 7919, 5837; the + 1 lets the arrival time itself come up and keeps the divisor above
        // zero for a span of 0.
        benchmark::DoNotOptimize(walk->PositionAtTime(start + (step * 7919) % (span + 1)));
        ++step;
    }
    state.counters["corners"] = static_cast<double>(walk->Waypoints().size());
    (void)farm;
}
BENCHMARK(BM_TimedPathSample);

}  // namespace
