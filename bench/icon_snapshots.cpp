// Icon snapshots rendered by the software rasteriser: a 128 x 128 head snapshot and a
// 200 x 200 whole-object icon of a 5,000-triangle mesh, each with its measuring and framed
// renders and read-backs (goal: <= 2 ms each).

#include <benchmark/benchmark.h>

#include "../tests/support/SnapshotRig.h"
#include "engine/scene/GameObject.h"
#include "ui/kernel/UiUtils.h"

namespace {

using namespace tolvan;

engine::GameObject* Model() {
    static engine::GameObject* model = [] {
        testing::InstallSnapshotRigs();
        return testing::AddMeshChild(nullptr, "Model", testing::SphereMesh(0.6f, 5000));
    }();
    return model;
}

void Snapshot(benchmark::State& state, int size, IconSnapshotMode mode) {
    engine::GameObject* model = Model();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            UiUtils::CreateIconFromInstance(model, size, size, mode, IconSnapshotAlignment::Center));
}

void BM_HeadSnapshot128(benchmark::State& state) { Snapshot(state, 128, IconSnapshotMode::CharacterHead); }
void BM_IconSnapshot200(benchmark::State& state) { Snapshot(state, 200, IconSnapshotMode::WholeObject); }

BENCHMARK(BM_HeadSnapshot128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IconSnapshot200)->Unit(benchmark::kMillisecond);

}  // namespace
