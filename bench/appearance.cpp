// Dressing a farmer: SetCurrentCustomization of a whole appearance on a rig of eleven parts,
// alternating between two looks so every call takes parts off and puts others on (goal:
// <= 50 us). Each iteration also runs one engine frame, which destroys the parts taken off
// and calls the next-frame mesh update; the frame alone is measured beside it.

#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/support/SwapperRig.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"

namespace {

using namespace tolvan;

const CharacterPartSelection& Look(int which) {
    static const CharacterPartSelection looks[] = {
        {{150011, 150031, 150060, 150021, 150070}, 1, 2, MouthConfig(0.2f, 0.3f, 0.4f, 0.5f),
         EyeConfig(0.6f, 0.7f, 0.8f, 0.9f)},
        {{150010, 150030, 150060, 150050, 150070}, 0, 1, MouthConfig::FemaleDefaultConfig(),
         EyeConfig::FemaleDefaultConfig()}};
    return looks[which];
}

void BM_SetCurrentCustomization(benchmark::State& state) {
    engine::Player player(std::make_shared<engine::ManualClock>());
    engine::GameObject* root = nullptr;
    SkinSwapper* swapper = testing::MakeSwapperRig(root);
    int which = 0;
    for (auto _ : state) {
        swapper->SetCurrentCustomization(Look(which));
        which = 1 - which;
        player.Frame();
    }
    engine::Object::DestroyImmediate(root);
}

void BM_EmptyFrame(benchmark::State& state) {
    engine::Player player(std::make_shared<engine::ManualClock>());
    engine::GameObject* root = nullptr;
    testing::MakeSwapperRig(root);
    for (auto _ : state) player.Frame();
    engine::Object::DestroyImmediate(root);
}

BENCHMARK(BM_SetCurrentCustomization)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
