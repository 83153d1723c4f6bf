// Navigation on a farm-sized surface: building 256 m x 256 m with 200 carved boxes, and a
// path across it through NavMesh::CalculatePath beside the same query made on Detour
// directly over the same mesh (goal: our layer within 10 % of Detour).

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/internal/NavWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"

namespace {

using namespace tolvan::engine;

constexpr float Half = 128.0f;
constexpr int Columns = 20;
constexpr int Rows = 10;

NavMeshBuildSource Ground() {
    NavMeshBuildSource ground;
    ground.shape = NavMeshBuildSourceShape::Box;
    ground.size = Vector3(2.0f * Half, 1.0f, 2.0f * Half);
    ground.transform = Matrix4x4::Translate(Vector3(0.0f, -0.5f, 0.0f));
    return ground;
}

// 200 boxes of 1.5 m to 4 m, one per cell of a 20 x 10 grid with a fixed jitter.
std::vector<GameObject*> PlaceObstacles() {
    std::vector<GameObject*> objects;
    unsigned int seed = 12345u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    const float cellX = 2.0f * Half / Columns, cellZ = 2.0f * Half / Rows;
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            GameObject* object = GameObject::Create("Obstacle");
            object->transform()->SetPosition({-Half + (c + 0.5f) * cellX + (next() - 0.5f) * 4.0f, 0.0f,
                                              -Half + (r + 0.5f) * cellZ + (next() - 0.5f) * 4.0f});
            auto* obstacle = object->AddComponent<NavMeshObstacle>();
            obstacle->shape = NavMeshObstacleShape::Box;
            obstacle->size = Vector3(1.5f + next() * 2.5f, 2.0f, 1.5f + next() * 2.5f);
            obstacle->carving = true;
            objects.push_back(object);
        }
    }
    return objects;
}

// One player for the whole run (the engine allows one at a time).
struct Farm {
    Player player;
    std::vector<GameObject*> obstacles = PlaceObstacles();
    NavMeshSurface* surface = nullptr;

    Farm() {
        player.RunFrames(1);  // the obstacles' cuts exist before the surface
        GameObject* object = GameObject::Create("Farm");
        object->SetActive(false);
        surface = object->AddComponent<NavMeshSurface>();
        surface->collectObjects = CollectObjects::Children;
        surface->SetSources({Ground()});
        object->SetActive(true);
    }
    void UseObstacles(bool on) {
        for (GameObject* o : obstacles) o->SetActive(on);
        player.RunFrames(1);
        surface->BuildNavMesh();
    }
};

Farm& TheFarm() {
    static Farm farm;
    return farm;
}

// Across the farm between the grid's cell corners, clear of every box.
std::vector<std::pair<Vector3, Vector3>> Crossings() {
    std::vector<std::pair<Vector3, Vector3>> pairs;
    const float cellX = 2.0f * Half / Columns, cellZ = 2.0f * Half / Rows;
    for (int k = 1; k < Rows; ++k)
        pairs.emplace_back(Vector3(-Half + cellX, 0.0f, -Half + k * cellZ),
                           Vector3(Half - cellX, 0.0f, Half - k * cellZ));
    return pairs;
}

void BM_BuildFarmSurface(benchmark::State& state) {
    Farm& farm = TheFarm();
    farm.UseObstacles(state.range(0) != 0);
    for (auto _ : state) {
        farm.surface->BuildNavMesh();
        benchmark::DoNotOptimize(farm.surface->hasData());
    }
    state.SetLabel(state.range(0) ? "200 carved boxes" : "no obstacles");
}
BENCHMARK(BM_BuildFarmSurface)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CalculatePath(benchmark::State& state) {
    TheFarm().UseObstacles(true);
    const auto pairs = Crossings();
    NavMeshPath path;
    std::size_t i = 0, corners = 0;
    for (auto _ : state) {
        const auto& [from, to] = pairs[i++ % pairs.size()];
        NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path);
        corners += path.corners().size();
        if (path.status() != NavMeshPathStatus::PathComplete) state.SkipWithError("a crossing was not complete");
    }
    state.counters["corners"] = benchmark::Counter(static_cast<double>(corners), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CalculatePath)->Unit(benchmark::kMicrosecond);

// The same query on Detour itself: nearest polygons, findPath, findStraightPath.
void BM_CalculatePathDetourDirect(benchmark::State& state) {
    TheFarm().UseObstacles(true);
    const dtNavMesh& mesh = NavWorld::Get().dataMap().begin()->second->mesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(&mesh, 8192);
    dtQueryFilter filter;
    filter.setIncludeFlags(0xffff);
    const float half[3] = {NavMesh::QueryExtents.x, NavMesh::QueryExtents.y, NavMesh::QueryExtents.z};
    std::vector<dtPolyRef> polys(4096);
    std::vector<float> straight(2048 * 3);
    const auto pairs = Crossings();
    std::size_t i = 0, corners = 0;
    for (auto _ : state) {
        const auto& [from, to] = pairs[i++ % pairs.size()];
        const float a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z};
        dtPolyRef startRef = 0, endRef = 0;
        float start[3], end[3];
        query->findNearestPoly(a, half, &filter, &startRef, start);
        query->findNearestPoly(b, half, &filter, &endRef, end);
        int count = 0, straightCount = 0;
        query->findPath(startRef, endRef, start, end, &filter, polys.data(), &count, 4096);
        query->findStraightPath(start, end, polys.data(), count, straight.data(), nullptr, nullptr, &straightCount,
                                2048);
        corners += static_cast<std::size_t>(straightCount);
    }
    state.counters["corners"] = benchmark::Counter(static_cast<double>(corners), benchmark::Counter::kAvgIterations);
    dtFreeNavMeshQuery(query);
}
BENCHMARK(BM_CalculatePathDetourDirect)->Unit(benchmark::kMicrosecond);

}  // namespace
