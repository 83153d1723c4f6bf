// Costs of the engine services the game calls in bulk: a log line the client's filter
// drops (the client writes many), one it passes, and draws from the seeded generator.

#include <benchmark/benchmark.h>

#include <sstream>

#include "core/TolvanLogHandler.h"
#include "engine/app/Log.h"
#include "engine/math/Rng.h"

namespace {

using tolvan::engine::Debug;

void BM_FilteredWarning(benchmark::State& state) {
    tolvan::TolvanLogHandler::Install();
    int value = 0;
    for (auto _ : state) {
        Debug::LogWarningFormat("object {} has no view", ++value);
    }
    Debug::Logger().SetLogHandler(nullptr);
}
BENCHMARK(BM_FilteredWarning);

void BM_PassedErrorToStream(benchmark::State& state) {
    std::ostringstream sink;
    tolvan::engine::DefaultLogHandler::Instance()->SetOutput(&sink);
    tolvan::TolvanLogHandler::Install();
    int value = 0;
    for (auto _ : state) {
        Debug::LogErrorFormat("object {} has no view", ++value);
        if (sink.tellp() > (1 << 20)) sink.str({});
    }
    Debug::Logger().SetLogHandler(nullptr);
    tolvan::engine::DefaultLogHandler::Instance()->SetOutput(nullptr);
}
BENCHMARK(BM_PassedErrorToStream);

void BM_RngRangeInt(benchmark::State& state) {
    tolvan::engine::Rng rng(1);
    for (auto _ : state) benchmark::DoNotOptimize(rng.Range(0, 1000));
}
BENCHMARK(BM_RngRangeInt);

void BM_RngValue(benchmark::State& state) {
    tolvan::engine::Rng rng(1);
    for (auto _ : state) benchmark::DoNotOptimize(rng.Value());
}
BENCHMARK(BM_RngValue);

}  // namespace
