/*
 * Installs the client and its optional streaming folder before running the registered benchmarks;
 * an argument the benchmark library does not know ends the program with 1.
 */
#include <benchmark/benchmark.h>

#include "client/InstallClient.h"
#include "engine/io/Resources.h"

int main(int argc, char** argv) {
    tolvan::InstallClient();
#ifdef TOLVAN_BENCH_STREAMING_DIR
    tolvan::engine::Resources::SetStreamingAssetsPath(TOLVAN_BENCH_STREAMING_DIR);
#endif
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
