// Navigation on a farm-sized surface: building 256 m x 256 m with 200 carved boxes, and a
// path across it through NavMesh::CalculatePath beside the same query made on Detour
// directly over the same mesh (goal: our layer within 10 % of Detour).

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/internal/NavWorld.h"
#include "support/FarmNavSurface.h"

namespace {

using namespace tolvan::engine;
using tolvan::bench::Crossings;
using tolvan::bench::Farm;
using tolvan::bench::TheFarm;

// Arg 1 carves the boxes and Arg 0 leaves them out. The switch is made before the loop, so only
// BuildNavMesh is timed. The run without obstacles comes last, so the path benchmarks below ask
// for the obstacles again themselves.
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
        // Fails the benchmark instead of reporting a time for queries that did not get across.
        if (path.status() != NavMeshPathStatus::PathComplete) state.SkipWithError("a crossing was not complete");
    }
    // kAvgIterations divides the sum by the iteration count, so 3,000 corners over 1,000 queries
    // show as 3. Matching figures here and in the direct run mean paths of like shape.
    state.counters["corners"] = benchmark::Counter(static_cast<double>(corners), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CalculatePath)->Unit(benchmark::kMicrosecond);

// The same query on Detour itself: nearest polygons, findPath, findStraightPath.
void BM_CalculatePathDetourDirect(benchmark::State& state) {
    TheFarm().UseObstacles(true);
    // Borrows the first entry of the map, so the farm's surface must already have its data
    // registered there.
    const dtNavMesh& mesh = NavWorld::Get().dataMap().begin()->second->mesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    // 8192 is the number of nodes the search may use.
    query->init(&mesh, 8192);
    dtQueryFilter filter;
    // Admits polygons of any flag; one with no flag set would still be refused.
    filter.setIncludeFlags(0xffff);
    const float half[3] = {NavMesh::QueryExtents.x, NavMesh::QueryExtents.y, NavMesh::QueryExtents.z};
    // Both buffers are made once, outside the timed loop. Their sizes must keep up with the limits
    // passed below: 4096 polygons, and 2048 corners of three floats each.
    std::vector<dtPolyRef> polys(4096);
    std::vector<float> straight(2048 * 3);
    const auto pairs = Crossings();
    std::size_t i = 0, corners = 0;
    for (auto _ : state) {
        const auto& [from, to] = pairs[i++ % pairs.size()];
        const float a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z};
        dtPolyRef startRef = 0, endRef = 0;
        float start[3], end[3];
        // The snapped points and polygon references feed findPath. A reference stays 0 if no
        // polygon lies within the extents.
        query->findNearestPoly(a, half, &filter, &startRef, start);
        query->findNearestPoly(b, half, &filter, &endRef, end);
        int count = 0, straightCount = 0;
        query->findPath(startRef, endRef, start, end, &filter, polys.data(), &count, 4096);
        query->findStraightPath(start, end, polys.data(), count, straight.data(), nullptr, nullptr, &straightCount,
                                2048);
        corners += static_cast<std::size_t>(straightCount);
    }
    state.counters["corners"] = benchmark::Counter(static_cast<double>(corners), benchmark::Counter::kAvgIterations);
    // Memory from dtAllocNavMeshQuery has to go back through Detour's own free function, not
    // delete.
    dtFreeNavMeshQuery(query);
}
BENCHMARK(BM_CalculatePathDetourDirect)->Unit(benchmark::kMicrosecond);

}  // namespace
