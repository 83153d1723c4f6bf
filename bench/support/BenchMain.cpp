#include <benchmark/benchmark.h>

#include "client/InstallClient.h"

int main(int argc, char** argv) {
    tolvan::InstallClient();
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
