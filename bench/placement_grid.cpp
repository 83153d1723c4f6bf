// The next free spot for a new building on a 256 x 256-tile farm with 2,000 buildings: the
// hidden 15 x 15 search grid around the camera's ground point (its creation, its tiles
// against every building of the scene, the spiral walk), against a plain scan of the same
// farm's occupancy for the free 2 x 2 spot nearest the same point.

#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/scene/GameObject.h"
#include "world/navigation/PlacementHelper.h"

namespace {

using namespace tolvan;
using engine::Vector2Int;

constexpr int Farm = 256;
constexpr int Buildings = 2000;

// The farm as data: one area over the whole of it and 2,000 footprints of 2 x 2 to 4 x 4
// tiles on a fixed pseudo-random layout, densest around the search point.
class FarmSource : public IPlacementGridSource {
public:
    std::vector<std::pair<Vector2Int, Vector2Int>> footprints;

    FarmSource() {
        unsigned state = 12345u;
        auto next = [&state](int bound) {
            state = state * 1103515245u + 12345u;
            return static_cast<int>((state >> 8) % static_cast<unsigned>(bound));
        };
        while (static_cast<int>(footprints.size()) < Buildings) {
            const Vector2Int size{2 + next(3), 2 + next(3)};
            footprints.push_back({{next(Farm - size.x), next(Farm - size.y)}, size});
        }
        // The camera looks at a crowded block: the nearest free spot is a few rings out.
        for (int y = 120; y < 136; y += 2)
            for (int x = 120; x < 136; x += 2) footprints.push_back({{x, y}, {2, 2}});
    }
    void ForEachPlaceableArea(int32_t, const AreaVisitor& visit) override { visit({{0, 0}, {Farm, Farm}}); }
    void ForEachBlockingRect(int32_t, const RectVisitor& visit) override {
        for (const auto& [tile, size] : footprints) visit(tile, size);
    }
    void ForEachViewOfDesc(int32_t, const PositionVisitor&) override {}
    std::shared_ptr<engine::Material> GridMaterial() override { return nullptr; }
    void PickPreview(engine::GameObject&) override {}
    bool OnPreviewAnimationFinished(engine::GameObject&, std::function<void()>) override { return false; }
};

const Vector2Int LookAt{128, 128};

void BM_SearchGridNextFreeSpot(benchmark::State& state) {
    FarmSource farm;
    IPlacementGridSource* previous = IPlacementGridSource::Installed();
    IPlacementGridSource::Install(&farm);
    for (auto _ : state) {
        PlacementHelper search(Vector2Int(15, 15));
        const Vector2Int corner = LookAt - Vector2Int(7, 7);
        search.UpdatePosition(corner);
        search.SetVisibility(false);
        Vector2Int spot;
        const bool found = search.TryFindFreePosition({2, 2}, spot);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(spot);
        search.DestroyImmediate();
    }
    IPlacementGridSource::Install(previous);
}
BENCHMARK(BM_SearchGridNextFreeSpot)->Unit(benchmark::kMicrosecond);

void BM_PlainScanNextFreeSpot(benchmark::State& state) {
    FarmSource farm;
    for (auto _ : state) {
        std::vector<char> blocked(static_cast<std::size_t>(Farm) * Farm, 0);
        for (const auto& [tile, size] : farm.footprints)
            for (int y = tile.y; y < tile.y + size.y; ++y)
                for (int x = tile.x; x < tile.x + size.x; ++x) blocked[static_cast<std::size_t>(y * Farm + x)] = 1;
        Vector2Int best;
        int bestDistance = std::numeric_limits<int>::max();
        for (int y = 0; y + 2 <= Farm; ++y)
            for (int x = 0; x + 2 <= Farm; ++x) {
                const int distance = std::max(std::abs(x - (LookAt.x - 1)), std::abs(y - (LookAt.y - 1)));
                if (distance >= bestDistance) continue;
                const std::size_t at = static_cast<std::size_t>(y * Farm + x);
                if (blocked[at] || blocked[at + 1] || blocked[at + Farm] || blocked[at + Farm + 1]) continue;
                best = {x, y};
                bestDistance = distance;
            }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_PlainScanNextFreeSpot)->Unit(benchmark::kMicrosecond);

}  // namespace
